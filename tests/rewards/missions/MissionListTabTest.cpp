/*
 * Checks which missions the list tab shows and in what order. Missions are made from JSON by the
 * factory, passed through SortedMissions for one category, and compared by id alone.
 */
#include <gmock/gmock.h>

#include "devserver/Fixtures.h"
#include "protocol/missions/MissionFactory.h"
#include "protocol/rewards/RewardClaims.h"
#include "rewards/missions/MissionListTab.h"

namespace tessel::rewards {
namespace {

using devserver::FromJson;
using testing::ElementsAre;

// With the default target of 3, a progress of 3 makes a finished mission. Time type 0 belongs to
// the OneTime category and 1 to TimeLimited. The arg calls fill %1 to %4 in turn, so their order
// must follow the numbers.
MissionPtr Mission(int id, int timeType, int priority, qint64 progress, qint64 target = 3) {
    MissionPtr mission = MissionFactory::CreateMission(
        FromJson(QString(R"({"id": %1, "type": 1, "timeType": %2, "priority": %3, "target": %4})")
                     .arg(id)
                     .arg(timeType)
                     .arg(priority)
                     .arg(target)
                     .toUtf8()
                     .constData()));
    mission->SetProgress(progress);
    return mission;
}

std::vector<int> Ids(const std::vector<MissionPtr>& missions) {
    std::vector<int> ids;
    for (const MissionPtr& mission : missions) ids.push_back(mission->Id());
    return ids;
}

TEST(MissionListTabTest, WaitingRewardsLeadThenUnfinishedMissionsByPriority) {
    const MissionPtr collected = Mission(1, 0, 9, 3);
    collected->SetRewardForClaim(std::make_shared<BaseOfRewardResponse>(REWARD_CLAIM_TYPES::MISSION));
    // This flag alone separates a collected reward from a waiting one; without it mission 1 would
    // wait for its claim as mission 2 does.
    collected->RewardForClaim()->SetIsClaimed(true);
    const MissionPtr waiting = Mission(2, 0, 1, 3);
    waiting->SetRewardForClaim(std::make_shared<BaseOfRewardResponse>(REWARD_CLAIM_TYPES::MISSION));
    const std::vector missions{collected, Mission(3, 0, 5, 0), Mission(4, 0, 7, 3),
                               waiting,   Mission(5, 0, 5, 1), Mission(6, 1, 99, 0)};

    // Mission 2 leads despite its priority of 1. The unfinished 3 and 5 share priority 5 and stay
    // in their given order, then the finished 1 and 4 follow by priority, 9 before 7. Mission 6 is
    // of the other category, so its 99 doesn't count.
    EXPECT_THAT(Ids(MissionListTab::SortedMissions(missions, MissionCategory::OneTime)), ElementsAre(2, 3, 5, 1, 4));
}

TEST(MissionListTabTest, ExpiredAndUnstartedDailyMissionsAreLeftOut) {
    const auto daily = [](int id, qint64 start, qint64 end) {
        return MissionFactory::CreateMission(FromJson(
            QString(R"({"id": %1, "type": 1, "timeType": 1, "target": 1, "startDateTime": %2, "finishDateTime": %3})")
                .arg(id)
                .arg(start)
                .arg(end)
                .toUtf8()
                .constData()));
    };
    // As milliseconds since 1970 this falls in 2096, so mission 1 is running, mission 2 ended long
    // ago and mission 3 has yet to start, whenever the test runs before then.
    const qint64 far = 4'000'000'000'000;
    const std::vector missions{daily(1, 0, far), daily(2, 0, 1), daily(3, far - 1, far)};
    EXPECT_THAT(Ids(MissionListTab::SortedMissions(missions, MissionCategory::TimeLimited)), ElementsAre(1));
}

}  // namespace
}  // namespace tessel::rewards
