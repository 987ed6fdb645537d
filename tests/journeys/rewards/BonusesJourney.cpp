#include "app/GameManager.h"
#include "devserver/Fixtures.h"
#include "platform/scene/widgets/Button.h"
#include "platform/system/Clock.h"
#include "protocol/account/AccountViewModel.h"
#include "support/Journey.h"

namespace tessel::rewards {
namespace {

class BonusesJourney : public Journey {
protected:
    qint64 Chips() { return server.Player().Number("coin"); }

    SFSObject Await(const QString& cmd, size_t count = 1) {
        WaitFor([&] { return server.Received(cmd).size() >= count; }, "the request " + cmd);
        return server.Received(cmd).back();
    }

    void MakeDailyRewardDue() {
        server.Seed(R"({"settings": {"appConfigs": {"autoLBManagement": [
            {"reason": 1, "sessionShowCount": 1, "sameTimeShowCount": 5},
            {"reason": 23, "sessionShowCount": 1, "sameTimeShowCount": 5}]}}})");
        SFSObject rewards = server.Player().Variables().Get<SFSObject>("rewards");
        SFSObject daily = rewards.Get<SFSObject>("daily_reward");
        daily.Put("isClaimable", true);
        daily.Put("nextRewardRemainingTime", qint64(0));
        rewards.Put("daily_reward", daily);
        server.Player().SetVariables({{"rewards", rewards}});
    }
};

TEST_F(BonusesJourney, TheLoyaltyBonusAndTheLuckyChestPayAfterSignIn) {
    MakeDailyRewardDue();
    server.Seed(R"({"account": {"lcr:long": 0}})");
    SignIn();
    WaitForMenu(Menus::LoyaltyBonus);
    Advance(1);
    // Day 3 of the ladder, 1.000; level 12 at 50 a level; no buddies.
    EXPECT_EQ(TextOf("LoyaltyBonus/Total"), "$1.600");
    Screenshot("rewards-loyalty");
    Back();
    EXPECT_TRUE(IsShown("LoyaltyBonus"));

    const qint64 chips = Chips();
    Advance(5);
    Tap("LoyaltyBonus/Collect");
    WaitForMenu(Menus::RewardClaim);
    WaitUntilGone("RewardClaim");
    EXPECT_FALSE(Await("claim_daily_reward").Get<bool>("isRewardedVideoWatched"));
    EXPECT_EQ(server.Received("claim_daily_reward").size(), 1u);
    EXPECT_EQ(Chips(), chips + 1600);

    WaitForMenu(Menus::LuckyChest);
    Advance(0.5);
    Screenshot("rewards-lucky-chest");
    Tap("LuckyChest/WatchVideo");
    WatchVideo();
    Await("lucky_chest");
    WaitFor([&] { return Get<Button>("LuckyChest/Claim")->IsInteractable(); }, "the open chest");
    Screenshot("rewards-lucky-chest-open");
    const qint64 withChest = Chips();
    // Leaving an opened chest still collects it, with nothing more sent.
    Tap("LuckyChest/Close");
    WaitForMenu(Menus::RewardClaim);
    WaitUntilGone("RewardClaim");
    EXPECT_EQ(Chips(), withChest);
    EXPECT_EQ(server.Received("lucky_chest").size(), 1u);
    EXPECT_TRUE(server.Received("claim_reward").empty());
}

TEST_F(BonusesJourney, TheVideoDoublesTheLoyaltyBonus) {
    MakeDailyRewardDue();
    SignIn();
    WaitForMenu(Menus::LoyaltyBonus);
    const qint64 chips = Chips();
    Tap("LoyaltyBonus/WatchVideo");
    WatchVideo();
    WaitForMenu(Menus::RewardClaim);
    WaitUntilGone("RewardClaim");
    EXPECT_TRUE(Await("claim_daily_reward").Get<bool>("isRewardedVideoWatched"));
    EXPECT_EQ(Chips(), chips + 3200);
}

}  // namespace
}  // namespace tessel::rewards
