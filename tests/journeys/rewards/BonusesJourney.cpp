/*
 * Plays through the bonuses that come to a signed-in player: the daily loyalty bonus, the lucky
 * chest that follows it, and the timed bonus that is earned at a table. Each test prepares the
 * server before signing in, acts through taps, and then compares the server's own chip count with
 * the one taken just before the payout. Counting the requests that the server received shows that
 * a bonus is asked for once, however the player leaves or taps.
 */
#include <QJSValue>

#include "app/GameManager.h"
#include "app/timers/Timer.h"
#include "devserver/Fixtures.h"
#include "devserver/games/TablesFeature.h"
#include "platform/scene/widgets/Button.h"
#include "platform/system/Clock.h"
#include "protocol/account/AccountViewModel.h"
#include "rewards/hub/RewardClaimItem.h"
#include "support/Journey.h"

namespace tessel::rewards {
namespace {

class BonusesJourney : public Journey {
protected:
    /// How tall the type's figures stand, for each pixel of its size.
    static constexpr double figureHeight = 0.72;

    qint64 Chips() { return server.Player().Number("coin"); }

    // Requests are counted over the whole test, so this returns at once when enough have already
    // come. The answer is the latest request of that name, not the first.
    SFSObject Await(const QString& cmd, size_t count = 1) {
        WaitFor([&] { return server.Received(cmd).size() >= count; }, "the request " + cmd);
        return server.Received(cmd).back();
    }

    // Call it before SignIn, as the bonus is expected to open by itself once the player is in. The
    // changed daily reward goes back into the rewards it came from, and these are set as a whole,
    // so their other entries keep their values.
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
    EXPECT_EQ(TextOf("LoyaltyBonus/Total"), Figure("$1.600").toStdString());
    const auto place = [this](const QString& path) {
        QQuickItem* item = Find(path);
        return item->mapRectToScene(item->boundingRect());
    };
    // The buttons follow the sums closely, with no bare band between them.
    const double gap = place("LoyaltyBonus/Collect").top() - place("LoyaltyBonus/Breakdown").bottom();
    EXPECT_LT(gap, 48);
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
    // The prize reads at arm's length in every shape: figures at least 16 pixels tall in a window 720 high.
    const QSize usual = Window().size();
    for (const QSize size : {QSize(960, 720), QSize(1600, 720), usual}) {
        Resize(size);
        Advance(0.2);
        QQuickItem* contents = WaitFor("LuckyChest/Contents");
        QQuickItem* letters = contents->findChild<QQuickItem*>();
        // Mapping a square 100 units tall to the scene gives the scale at which the contents are
        // drawn, and 720 / height restates it for a window 720 high. A font of 30 pixels at scale
        // 0.8 gives figures of 30 * 0.8 * 0.72 = 17.28 pixels and passes; one of 27 gives 15.55
        // and fails.
        const double shownScale =
            contents->mapRectToScene(QRectF(0, 0, 100, 100)).height() / 100 * 720 / Window().height();
        // The size that the font resolved to, which can be smaller than the size asked for when a
        // text shrinks to fit.
        const double pixels = letters->property("fontInfo").value<QJSValue>().property("pixelSize").toNumber();
        EXPECT_GE(pixels * shownScale * figureHeight, 16) << size.width();
        EXPECT_FALSE(letters->property("truncated").toBool()) << size.width();
    }
    // Taken while the opened chest still shows. The server has paid by now, so closing the chest
    // must leave this figure as it is.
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
    // Twice the 1.600 that the same bonus pays without the video.
    EXPECT_EQ(Chips(), chips + 3200);
}

TEST_F(BonusesJourney, TheTimedBonusCountsOnlyAtATableAndThenPays) {
    server.Seed(R"({"account": {"addictionCounterRemainingTime": 4000}})");
    SignIn();
    Advance(6);
    // Time spent in the lobby must not run the countdown out.
    EXPECT_GT(GameManager::Account()->AddictionCounterTimer().CurrentTime(), 0);

    // The table is opened on the server with the first public room's stake, and the player is
    // seated there directly. The client has to follow to the table without a tap.
    const auto stake = server.fixtures.Get<SFSObject>("settings").Get<SFSArray>("publicRooms").Get<SFSObject>(0);
    server.Get<devserver::TablesFeature>()
        .Open(devserver::TableSetup::FromGroup(stake, ROOM_TYPE::PUBLIC))
        .Admit(server.Player());
    WaitForMenu(Menus::GameTable);
    WaitFor("TimedBonusTime");
    const Timer& countdown = GameManager::Account()->AddictionCounterTimer();
    EXPECT_NE(TextOf("TimedBonusTime"), Text("COLLECT").toStdString());
    // The text follows the timer itself, so it says so in the very frame that the countdown ends.
    WaitFor([&] { return countdown.IsTimeover(); }, "the end of the countdown");
    EXPECT_EQ(TextOf("TimedBonusTime"), Text("COLLECT").toStdString());
    Screenshot("rewards-timed-bonus-table");

    Tap("TimedBonus");
    WaitForMenu(Menus::GroupedReward);
    Advance(1);
    Screenshot("rewards-timed-bonus-row");
    const qint64 chips = Chips();
    // The menu can hold rows for other rewards too, so the row is picked by its reward's type and
    // not by its place.
    QQuickItem* collect = nullptr;
    for (RewardClaimItem* row : All<RewardClaimItem>()) {
        if (row->Reward()->RewardType() == REWARD_CLAIM_TYPES::ADDICTION_COUNTER)
            collect = row->findChild<QQuickItem*>("Collect");
    }
    ASSERT_NE(collect, nullptr);
    // The second tap comes at once, before the claim is answered, and must not send another. The
    // count is read again at the end of the test, when a late second request would have arrived.
    Tap(collect);
    Tap(collect);
    WaitFor([&] { return server.Received("getbonus").size() == 1; }, "the bonus claim");
    WaitUntilGone("RewardClaim");
    WaitFor([&] { return GameManager::Account()->AddictionCounterIndex() == 1; }, "the next step");
    EXPECT_EQ(Chips(), chips + 500);
    EXPECT_EQ(server.Received("getbonus").size(), 1u);
}

}  // namespace
}  // namespace tessel::rewards
