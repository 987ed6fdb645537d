/*
 * Fills one leaderboard place: LoadItem picks the person at an index, then passes that person and
 * the matching prize, if there is one, to the overridable SetPerson and SetReward.
 */
#include "ui/leaderboards/BaseOfLeaderboardItem.h"

#include "app/utils/StringUtils.h"
#include "protocol/leaderboards/LeaderboardMessages.h"

namespace tessel {

void BaseOfLeaderboardItem::LoadItem(const SetLeaderBoardViewModel& leaderboard, int index) {
    const LeaderboardPerson& person = leaderboard.people.at(index);
    SetPerson(person);
    // Prizes are matched by rank, not by index, and the first match wins. SetReward gets a pointer
    // into leaderboard.rewards, so it must not outlive the board.
    const auto prize = std::ranges::find(leaderboard.rewards, person.rank, &LeaderboardRewardViewModel::Rank);
    SetReward(prize != leaderboard.rewards.end() ? &*prize : nullptr);
}

void BaseOfLeaderboardItem::SetPerson(const LeaderboardPerson& person) {
    levelText->SetText(QString::number(person.level));
    nameText->SetText(person.name);
    for (Label* rank : rankText) rank->SetText(QString::number(person.rank));
    chipText->SetText(StringUtils::ToDotNumber(person.chip));
    photo->SetArgs(person.profilePhoto, person.dbId, person.displayBadge, "Badge");
    dbId = person.dbId;
}

void BaseOfLeaderboardItem::SetReward(const LeaderboardRewardViewModel* reward) {
    rewardComp->SetData(reward ? &reward->ProductItem() : nullptr);
}

}  // namespace tessel
