/*
 * Signs a client in to the development server and checks how the account model follows what the
 * server sends: variables, rewards, missions, buddies, the bonus timer and tutorials. A typical
 * test calls SignIn, changes something through SetVariables or Push, which return after the client
 * has handled it, and then reads Account(). Data planted with Seed has to be in place before
 * SignIn, because it is meant for the sign-in itself. Expected log lines must be taken with
 * Logged(), or the fixture fails the test when it ends.
 */
#include "app/timers/Timer.h"
#include "app/vocabulary/Tutorials.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/account/KnockOutUserVariables.h"
#include "protocol/buddies/BuddyRequests.h"
#include "protocol/buddies/BuddyVariableUtils.h"
#include "protocol/missions/MissionFactory.h"
#include "protocol/missions/MissionKinds.h"
#include "protocol/models/ModelsFixture.h"
#include "protocol/rewards/DailyReward.h"
#include "protocol/rewards/RewardDetails.h"
#include "protocol/rewards/VideoSeriesResponse.h"

namespace tessel {
namespace {

using AccountTest = ModelsFixture;

TEST_F(AccountTest, IsUpdatedBeforeAnyScreenHearsOfAChange) {
    qint64 chipsSeenByScreen = 0;
    // Added before SignIn, so the listener may be called while there is no account, hence the null
    // check. It is also registered early, which means that mere order of registration could let it
    // see the old amount of chips.
    Hub().OnUserVariablesUpdate.AddListener(this,
                                            [&] { chipsSeenByScreen = GameManager::Account() ? Account().Chip() : 0; });
    SignIn();
    EXPECT_EQ(Account().DbId(), server.Player().DbId());
    EXPECT_EQ(Account().Name(), server.Player().DisplayName());
    EXPECT_TRUE(Account().CanUsePrivateRoom());
    EXPECT_FALSE(Account().DailyReward().IsClaimable());

    // The chips exceed the 32-bit range, so a narrowing anywhere on the way would show. A suffix
    // such as ":long" in a key names the type for FromJson.
    SetVariables(R"({"coin:long": 5000000000, "tutorial_complete": "1101", "blockedUsers": {"42": 1, "43": 2},
        "account_linking": {"apple_linked": "a1"}, "scu": {"scu": [{"i": 7, "s": 0}]},
        "knockout": {"reward_amount": 1000, "reward_multiplier": 3}})");
    EXPECT_EQ(chipsSeenByScreen, 5'000'000'000);
    // Every "1" in the text marks a finished tutorial by its position. "1101" has them at 0, 1 and
    // 3, so three are listed and the one at position 2 is missing.
    EXPECT_THAT(Account().FinishedTutorials(),
                ElementsAre(TUTORIAL_TYPES::SOLO, TUTORIAL_TYPES::BIDDING, TUTORIAL_TYPES::DISCARD));
    // In blockedUsers the value tells the degree: 1 mutes user 42 without blocking, 2 blocks user
    // 43.
    EXPECT_TRUE(Account().IsUserMuted(42));
    EXPECT_FALSE(Account().IsUserBlocked(42));
    EXPECT_TRUE(Account().IsUserBlocked(43));
    EXPECT_TRUE(Account().IsLinkedAnySocialPlatform());
    EXPECT_EQ(Account().GetSendChipUserState(7), 0);
    // User 8 has no entry, which gives -1 and stays distinct from the real state 0 of user 7.
    EXPECT_EQ(Account().GetSendChipUserState(8), -1);
    // The bet is the reward divided by the multiplier in whole numbers: 1000 / 3 gives 333.
    EXPECT_EQ(Account().Knockout()->BetAmount(), 333);

    // An explicit null takes the knockout away again, whereas a variable that is not sent keeps
    // its value.
    SetVariables(R"({"knockout": null})");
    EXPECT_FALSE(Account().IsKnockoutAvailable());
}

TEST_F(AccountTest, ATimedFeatureFollowsTheServersClockAndLocksAtZero) {
    SignIn();
    SFSObject settings = server.fixtures.Get<SFSObject>("settings");
    settings.Put("serverTime", qint64(1'000'000));
    // This push does not wait by itself. The Settle inside SetVariables below covers it as well,
    // so the server's time is known before the remaining times are read.
    server.Player().Push("setgamesettings", settings);
    SetVariables(R"({"remove_ads_finish_time:long": 1005000, "special_card_packs": {"2:long": 1002000}})");
    // Remaining time is the finish time minus the server's time: 1,005,000 - 1,000,000 = 5000 ms,
    // and 2000 ms for card pack 2.
    EXPECT_EQ(Account().GetProductRemainingTime(PRODUCT_TYPES::REMOVE_ADS), 5000);
    EXPECT_EQ(Account().GetProductRemainingTime(PRODUCT_TYPES::SPECIAL_CARD, 2), 2000);

    // After 4 seconds the ads feature has 1000 ms left, while the card pack is 2000 ms past its
    // end and must report 0, not a negative number.
    Clock::Advance(4);
    EXPECT_TRUE(Account().CanRemoveAd());
    EXPECT_EQ(Account().GetProductRemainingTime(PRODUCT_TYPES::SPECIAL_CARD, 2), 0);
    // Exactly 0 ms remain now, and that already counts as locked.
    Clock::Advance(1);
    EXPECT_FALSE(Account().CanRemoveAd());
    EXPECT_TRUE(Account().CanUseProduct(PRODUCT_TYPES::EMOJI_STANDARD)) << "a free offer needs no time";
}

TEST_F(AccountTest, ANewRewardIsAnnouncedOnceAndItsClaimReachesEveryHolder) {
    server.Seed(R"({"variables": {"rewards": {"c": [{"id": 1, "type": 6, "details": {}}]}}})");
    std::vector<RewardPtr> announced;
    // The listener is in place before SignIn, so it would also hear of reward 1 if rewards present
    // at sign-in were announced.
    Hub().OnAddNewReward.AddListener(this, [&](const RewardPtr& reward) { announced.push_back(reward); });
    SignIn();
    EXPECT_FALSE(Account().ClaimableRewards().at(0)->DetailsAs<LevelUpRewardDetails>()->CanShow());

    // Reward 1 is known and reward 2 is new. The second push repeats both, with the details of
    // reward 2 left out, and must neither announce it again nor spoil what was read the first
    // time.
    SetVariables(R"({"rewards": {"daily_reward": {}, "c": [{"id": 1}, {"id": 2, "type": 6, "details": {}}]}})");
    SetVariables(R"({"rewards": {"daily_reward": {"level": 2}, "c": [{"id": 1}, {"id": 2, "type": 6}]}})");
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_TRUE(announced[0]->DetailsAs<LevelUpRewardDetails>()->CanShow());

    // Id 99 belongs to no reward and has to be passed over without a log line.
    Push("claim_reward_result", R"({"rewardIds:int[]": [2, 99]})");
    // The pointer was kept from the announcement. Seeing the claim through it shows that the
    // account marks the shared reward object and does not swap in a new one.
    EXPECT_TRUE(announced[0]->IsClaimed());
    EXPECT_FALSE(Account().HasClaimableReward(REWARD_CLAIM_TYPES::LEVEL_UP));
    Account().SortClaimableRewards();
    EXPECT_EQ(Account().ClaimableRewards().at(0)->Id(), 1);
}

TEST_F(AccountTest, AnUnknownMissionCostsNeitherTheOthersNorItsReward) {
    // Mission 50 has a type the client does not know, mission 51 is known just from its reward,
    // and mission 3 is also in the account's own list.
    server.Seed(R"({"account": {"achievements": [{"id": 50, "type": 99}]}, "variables": {"rewards": {"c": [
        {"id": 1, "type": 14, "details": {"mission": {"id": 50, "type": 99}}},
        {"id": 2, "type": 14, "details": {"mission": {"id": 51, "type": 0, "appId": 3, "target": 4}}},
        {"id": 3, "type": 14, "details": {"mission": {"id": 3, "type": 5}}}]}}})");
    SignIn();
    EXPECT_THAT(Logged(), HasSubstr("Type of mission 99 is not supported"));
    // All three rewards are kept, including the one whose mission could not be built.
    EXPECT_EQ(Account().GetUnclaimedRewardsByType(REWARD_CLAIM_TYPES::MISSION).size(), 3u);

    const MissionFactory& missions = Account().MissionFactory();
    EXPECT_EQ(missions.Item(50), nullptr);
    // A mission that comes with its reward and is not listed is taken as completed, so its
    // progress equals its target of 4.
    EXPECT_EQ(missions.GetMissionsTypeOf<InstallAppMission>().at(0)->Progress(), 4);
    EXPECT_EQ(missions.Item(3)->RewardForClaim()->Id(), 3);
    EXPECT_EQ(missions.Item(3)->Progress(), 6) << "a listed mission keeps its progress";

    EXPECT_EQ(missions.Item(1)->Description().toStdString(), "Play Bidding batak 3 times");

    // Thirteen hours are enough for mission 3 to run out but not for mission 5, so expiry is
    // decided per mission.
    Clock::Advance(13 * 3600);
    EXPECT_TRUE(missions.Item(3)->IsExpired());
    EXPECT_FALSE(missions.Item(5)->IsExpired());
}

TEST_F(AccountTest, AFailedStepEndsTheReadingButLeavesAUsableAccount) {
    // The video series data is malformed, which breaks the reading of the account partway.
    server.Seed(R"({"account": {"rvs": {"s": {"r": 1}}}})");
    SignIn();
    EXPECT_THAT(Logged(), testing::Not(IsEmpty()));
    // The level is read before the failing step and keeps its value, while the invite code comes
    // later and stays at its default.
    EXPECT_EQ(Account().Level(), 12);
    EXPECT_EQ(Account().InviteCode(), "");
    EXPECT_FALSE(Account().VideoSeries().IsActive());
    EXPECT_FALSE(Account().DailyReward().IsClaimable());

    // Variables still arrive after the failure, so the account must have subscribed to them
    // regardless.
    SetVariables(R"({"megaphone": 9})");
    EXPECT_EQ(Account().Megaphone(), 9);
}

TEST_F(AccountTest, BuddiesAreNeitherDoubledNorInvented) {
    devserver::Account& ayse = server.AddBot("Ayşe", {{"level", 7}});
    SignIn();
    const int before = int(Account().Buddies().size());
    server.Player().AddBuddy(ayse);
    Settle();
    // Fatal, because the lines below dereference what GetBuddy returns.
    ASSERT_TRUE(BuddyVariableUtils::IsBuddy(ayse.DbId()));

    // Raises a buddy event directly on the hub, without the server, to produce events that
    // contradict the buddy list.
    const auto announce = [](const char* type, int dbId) {
        const auto entry = std::make_shared<sfs::Buddy>(QString::number(dbId), true);
        entry->SetVariable({"$dbId", dbId});
        Hub().Dispatch(BaseEvent(type, {{"buddy", entry}}));
    };
    // The bot is already a buddy and 4242 never was one. Neither a repeated addition nor the
    // removal of a stranger may change the count.
    announce(sfs::SFSBuddyEvent::BUDDY_ADD, ayse.DbId());
    announce(sfs::SFSBuddyEvent::BUDDY_REMOVE, 4242);
    EXPECT_EQ(std::ssize(Account().Buddies()), before + 1);

    ayse.SetVariables({{"level", 8}});
    ayse.SetOnline(false);
    Settle();
    EXPECT_EQ(Account().GetBuddy(ayse.DbId())->Level(), 8);
    EXPECT_FALSE(Account().GetBuddy(ayse.DbId())->IsOnline());

    server.Player().RemoveBuddy(ayse);
    Settle();
    EXPECT_FALSE(BuddyVariableUtils::IsBuddy(ayse.DbId()));
}

TEST_F(AccountTest, TheBonusTimerRunsOnlyDuringGames) {
    SignIn();
    Timer& timer = Account().AddictionCounterTimer();
    // Raises the start of a game without a room, which is enough to set the timer going.
    Hub().OnStartNewGame.Execute(nullptr);
    PassPlainFrames(2);
    // Read as it stands, since no table is open to say how its family reads the scores.
    Push("finishgame", R"({"scores": [{"playerId": 1, "place": 1, "roundScores:int[]": [5]}]})");
    EXPECT_FALSE(timer.IsRunning());
    const double stoppedAt = timer.CurrentTime();
    PassPlainFrames(2);
    EXPECT_EQ(timer.CurrentTime(), stoppedAt);
    // The timer counts down. Being below 300,000 proves that it ran during the game, since one
    // that never started would also be stopped and unchanged.
    EXPECT_LT(timer.CurrentTime(), 300'000);

    // The server's handler is replaced by one that does nothing, so the request stays open long
    // enough to be observed. The answer is then pushed by hand.
    server.ReplaceCommand("getbonus", [](auto&&...) {});
    AddictionCounterRequest().Send();
    EXPECT_TRUE(Account().IsAddictionCounterInProgress());
    Push("setbonus", R"({"timeAsMs": 60000, "nextIndex": 1})");
    EXPECT_FALSE(Account().IsAddictionCounterInProgress());
    EXPECT_EQ(Account().AddictionCounterIndex(), 1);
    EXPECT_EQ(timer.CurrentTime(), 60'000);
    // The answer sets a new time but does not start the timer, as no game is running.
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(AccountTest, ATutorialIsReportedOnce) {
    server.Seed(R"({"variables": {"tutorial_complete": "0"}})");
    SignIn();
    EXPECT_TRUE(Account().IsTutorialAvailable(TUTORIAL_TYPES::SOLO));
    Account().FinishTutorial(TUTORIAL_TYPES::SOLO, "finish", true);
    // The tutorial is already finished, so this second call must send nothing.
    Account().FinishTutorial(TUTORIAL_TYPES::SOLO, "exit", false);
    EXPECT_FALSE(Account().IsTutorialAvailable(TUTORIAL_TYPES::SOLO));

    // Sent after the tutorial reports on the same connection. Once the server has this request, a
    // second "tutorialfinish" would have arrived too, which makes the exact list below conclusive.
    SetUserSettingsRequest("showChat", false).Send();
    EXPECT_EQ(Sent("setusersettings"),
              FromJson(R"({"settingName:string[]": ["showChat"], "setting:bool[]": [false]})"));
    EXPECT_THAT(server.Received("tutorialfinish"), ElementsAre(FromJson(R"({"gameType": 1, "isFinished": true})")));
}

TEST_F(AccountTest, AReplacedAccountStopsListening) {
    SignIn();
    // Holding the pointer keeps the first account alive, so it would still react if it were
    // subscribed.
    const auto replaced = GameManager::Account();
    SignIn();
    int announcements = 0;
    Hub().OnAddNewReward.AddListener(this, [&] { ++announcements; });
    SetVariables(R"({"level": 13, "rewards": {"daily_reward": {}, "c": [{"id": 1}]}})");
    // Two listening accounts would announce the same reward twice.
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(replaced->Level(), 12);
    EXPECT_EQ(Account().Level(), 13);
}

}  // namespace

}  // namespace tessel
