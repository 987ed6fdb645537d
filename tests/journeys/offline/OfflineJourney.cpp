#include "app/GameManager.h"
#include "games/batak_pisti/batak/BatakGamePaired.h"
#include "offline/controller/OfflineGameController.h"
#include "platform/scene/Scene.h"
#include "platform/system/Clock.h"
#include "platform/system/Preferences.h"
#include "protocol/batak/BatakResults.h"
#include "support/AtRest.h"
#include "support/CardPlayer.h"
#include "support/Journey.h"
#include "support/LogLines.h"
#include "support/ShownTexts.h"
#include "support/TopButtons.h"
#include "table/game/GamePlayControl.h"
#include "table/scores/ScoreController.h"
#include "table/seats/PlayerActor.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

/// A fresh install that never reaches a server.
class OfflineJourney : public Journey {
protected:
    void SetUp() override {
        server.faults.refuseConnections = true;
        StartApp();
        Tap("Offline");
    }

    void Choose(const QString& variant) {
        WaitForMenu(Menus::OfflineGameSelection);
        Tap(variant);
        Tap("OfflineGameSelection/Start");
        WaitForMenu(Menus::GameTable);
    }

    /// Passes in one new game after another, until the deal brings what a journey is about.
    void PassUntil(GAME_TYPES type, const Condition& isDecided, const Condition& isWanted) {
        for (int game = 0; game < 30; ++game) {
            GameManager::OfflineGameController()->StartGame(type, 21, -21);
            me.PlayUntil(isDecided, "the end of the bidding");
            if (isWanted()) return;
        }
        FAIL() << "No deal brought it";
    }

    batak::BatakGamePaired& Paired() { return dynamic_cast<batak::BatakGamePaired&>(me.Game()); }

    CardPlayer me{*this};
};

TEST_F(OfflineJourney, BiddingBatakToItsResultAndAgain) {
    WaitForMenu(Menus::OfflineGameSelection);
    // The table behind the chooser has no game yet, and offers no race to 0 points.
    EXPECT_FALSE(Sees(Text("TARGET_GAME_SCORE", {"0"})));
    Tap("Bidding");
    // The second of the five targets: a quarter of the way along.
    Advance(0.3);
    const QRectF groove = Scene::CanvasBounds(WaitFor("OfflineGameSelection/Slider"));
    const float second = float(groove.left() + groove.width() / 4);
    Drag(QVector2D(groove.center()), QVector2D(second, float(groove.center().y())));
    EXPECT_TRUE(Sees("31"));
    Screenshot("offline-choosing-target");
    Tap("OfflineGameSelection/Start");
    WaitForMenu(Menus::GameTable);
    EXPECT_EQ(GameManager::OfflineGameController()->FinishScoreMax(), 31);
    EXPECT_TRUE(Sees(Text("TARGET_GAME_SCORE", {"31"})));
    const double dealt = Clock::GameSeconds();
    me.WaitForMove();
    EXPECT_GT(Clock::GameSeconds() - dealt, 1.5);
    me.Bid(12);
    me.NameTrump("Hearts");
    me.PlayUntil([&] { return me.HasMove() && me.Hand().size() < 13 && me.LitCards().size() < 5; }, "a suit to follow");
    me.WaitForMove();
    Screenshot("offline-bidding-following");
    // Online play, a new game and the scores.
    ExpectTopButtonsInOneRow(*this, 3);

    const std::vector<int> hand = me.Hand();
    CardActor* dimmed = me.Card(*std::ranges::find_if(hand, [&](int id) { return !me.Card(id)->CanPlay; }));
    Tap(dimmed);
    Tap(dimmed);
    EXPECT_EQ(me.Hand(), hand);
    EXPECT_EQ(dimmed->RefusalCount(), 2) << "a dimmed card shakes at each touch";

    // Bids that cannot be made bring the game to its lower limit in a few rounds.
    const auto isOver = [] { return MenuManager::CurrentMenu() == Menus::GameResult; };
    while (!isOver()) {
        me.PlayUntil([&] { return isOver() || IsShown("BidSelection"); }, "the next round");
        if (!isOver()) me.Bid(13);
    }
    WaitForMenu(Menus::GameResult);
    Screenshot("offline-bidding-result");
    EXPECT_EQ(Preferences::GetInt("OfflineTotalPlayedGameCount"), 1);
    EXPECT_EQ(Preferences::GetInt("OfflineWinGameCount"), 0);

    Tap("GameResult/NewGame");
    me.WaitForMove();
    EXPECT_EQ(me.Hand().size(), 13u);
    EXPECT_TRUE(IsShown("BidSelection"));
}

// Failed king bids sink the player below the lower limit, which ends the game; only a tie at the top of the totals
// plays an extra round first, and says so.
TEST_F(OfflineJourney, TheLowerLimitEndsTheGameUnlessTheTopIsTied) {
    Choose("Bidding");
    ScoreController& scores = *GameManager::GamePlayControl()->ScoreController();
    const auto isOver = [] { return MenuManager::CurrentMenu() == Menus::GameResult; };
    const auto isTied = [&] {
        const ScoreController::Round totals = scores.TotalScores();
        return std::ranges::count(totals, std::ranges::max(totals, {}, &RoundScore::score)) > 1;
    };
    const auto myTotal = [&] { return scores.TotalScores().front().score; };
    bool sawExtraRound = false;
    for (int game = 0; game < 8 && !sawExtraRound; ++game) {
        if (game > 0) GameManager::OfflineGameController()->StartGame(GAME_TYPES::BIDDING, 21, -21);
        for (int round = 1; !isOver(); ++round) {
            me.PlayUntil([&] { return isOver() || IsShown("BidSelection"); }, "the next bid");
            if (isOver()) break;
            ASSERT_GT(myTotal(), -21) << "round " << round << " was dealt without a tie at the top";
            me.Bid(13);
            // The king bid has the player's own cards to fail with.
            me.PlayUntil([&] { return scores.RoundIndex() > round; }, "the end of the round");
            if (myTotal() > -21) continue;
            if (!isTied()) {
                WaitForMenu(Menus::GameResult);
                break;
            }
            WaitForText(Text("EXTRA_ROUND_START", {"1"}));
            sawExtraRound = true;
            break;
        }
        EXPECT_LE(myTotal(), -21);
    }
    EXPECT_TRUE(sawExtraRound) << "no deal tied the top";
}

// Batak tells the rounds apart by a toast and a banner; its scores wait in the scoreboard, since offline the table's
// header keeps no strip of totals.
TEST_F(OfflineJourney, ANewRoundNamesTheLastOnesWinnerAndTheScoreboardKeepsIt) {
    Choose("Bidding");
    ScoreController& scores = *GameManager::GamePlayControl()->ScoreController();
    me.PlayUntil([&] { return scores.RoundIndex() == 2; }, "the end of the first round");
    const ScoreController::Round last = scores.RoundScores().back();
    std::vector<int> points;
    for (const RoundScore& side : last) points.push_back(side.score);
    const int top = *std::ranges::max_element(points);
    const int winner = int(std::ranges::find(points, top) - points.begin()) + 1;
    // The name keeps its words together on one line.
    const QString name = QString(me.Seat(winner)->PlayerName()).replace(' ', QChar::Nbsp);
    const QString expected = std::ranges::count(points, top) > 1 ? Text("GAME.ROUND_FINISH_NOTIFICATION_TIE")
                                                                 : Text("GAME.ROUND_FINISH_NOTIFICATION", {name});
    WaitForText(expected);
    EXPECT_TRUE(Sees(Text("ROUND_START", {"2"})));
    EXPECT_FALSE(IsShown("ScoreStrip"));
    // The picture waits for the deal to land, while the banner and the notice still show.
    WaitForTableAtRest(*this, 0.2);
    ASSERT_TRUE(Sees(expected) && Sees(Text("ROUND_START", {"2"})));
    // It keeps off the far seat's name.
    ExpectNoticeLeavesReadable(*this, "SeatFar", Get<Label>("SeatFar/Name")->Text());
    Screenshot("offline-bidding-next-round");

    // Once the toast has gone, it covers nothing of the scoreboard.
    Advance(3);
    Tap("TopPanel/Scores");
    WaitForMenu(Menus::Scoreboard);
    EXPECT_EQ(FindAll("Rounds/ScoreRow").size(), 2);
    Screenshot("offline-bidding-scoreboard");
    Back();
    WaitForMenu(Menus::GameTable);
    me.WaitForMove();
    EXPECT_EQ(me.Hand().size(), 13u);
}

TEST_F(OfflineJourney, TheBidWinnerPlaysBothHandsOfAPair) {
    Choose("Paired");
    me.Bid(13);
    me.NameTrump("Spades");
    me.MakeAnyMove();
    me.WaitForMove();
    ASSERT_TRUE(Paired().IsPartnerOpenedHandAndPlaying());
    EXPECT_EQ(me.Hand().size(), 12u + 13u);
    Screenshot("offline-paired-partner");
    me.PlayUntil([&] { return me.Seat(1)->WinTurnCount() + me.Seat(2)->WinTurnCount() == 3; }, "three tricks");
    EXPECT_EQ(me.Seat(3)->WinTurnCount(), me.Seat(1)->WinTurnCount());
    EXPECT_EQ(me.Seat(4)->WinTurnCount(), me.Seat(2)->WinTurnCount());

    LogLines log(LogLevel::Info);
    PassUntil(
        GAME_TYPES::PAIRED, [&] { return IsShown("Trump"); }, [&] { return Paired().IsMyHandOpener(); });
    me.WaitUntil([&] { return me.Hand().size() == 11; }, "my partner to play my cards");
    Screenshot("offline-paired-opened");
    EXPECT_FALSE(me.HasMove());
    // The bid winner's cards came to me as the opener, and the table's diagnostics tell how they were laid.
    EXPECT_THAT(log.Take(), testing::IsSupersetOf({QString("MyPartner: 1 Hand: 0"), QString("After assign hand: 1"),
                                                   QString("Sort hand cards")}));
}

TEST_F(OfflineJourney, DiscardBatakDigsInAndIsLeftByTheSideMenu) {
    Choose("Discard");
    me.Bid(16);
    me.NameTrump("Clubs");
    const std::vector<int> buried = me.FillPicker();
    Screenshot("offline-discard-burying");
    Tap("DigInSelection/DigIn");
    Advance(1);
    Screenshot("offline-discard-taken");
    me.WaitForMove();
    EXPECT_EQ(me.Hand().size(), 16u);
    for (const int id : buried) EXPECT_FALSE(me.Card(id));
    me.MakeAnyMove();

    const auto cardsFaceUp = [&] {
        return std::ranges::count_if(All<CardActor>(), [](auto* c) { return c->Id() >= 0; });
    };
    PassUntil(
        GAME_TYPES::DISCARD, [&] { return IsShown("Trump"); }, [&] { return !IsShown("DigInSelection"); });
    me.WaitUntil([&] { return cardsFaceUp() > 16; }, "the bot's dig-in");
    Advance(1);
    EXPECT_EQ(cardsFaceUp(), 16 + 4);
    EXPECT_EQ(All<CardActor>().size(), 16 + 4 + 4);
    Screenshot("offline-discard-bot");

    Back();
    WaitForMenu(Menus::GameTableMenu);
    Tap("GameTableMenu/Leave");
    Tap("InfoBox/Ok");
    WaitForMenu(Menus::Login);
    Skip(10);
    EXPECT_TRUE(All<CardActor>().isEmpty());
}

TEST_F(OfflineJourney, GoingOnlineAsksBeforeAHandIsThrownAway) {
    Choose("Bidding");
    me.WaitForMove();
    const size_t held = me.Hand().size();
    Tap("TopPanel/PlayOnline");
    WaitForMenu(Menus::InfoBox);
    EXPECT_TRUE(Sees(Text("GAMETABLE.PLAY_ONLINE_QUESTION")));
    Screenshot("offline-play-online-question");
    Tap("InfoBox/Cancel");
    WaitForMenu(Menus::GameTable);
    EXPECT_EQ(me.Hand().size(), held) << "the hand goes on";

    // The side menu's way online asks too, and a yes ends the game at the sign-in screen.
    Back();
    WaitForMenu(Menus::GameTableMenu);
    Tap("GameTableMenu/PlayOnline");
    WaitForMenu(Menus::InfoBox);
    Tap("InfoBox/Ok");
    WaitForMenu(Menus::Login);
    Skip(10);
    EXPECT_TRUE(All<CardActor>().isEmpty());
}

TEST_F(OfflineJourney, SoloHasSpadesForTrumpFromTheStart) {
    Choose("Solo");
    me.WaitForMove();
    EXPECT_TRUE(IsShown("Trump"));
    Screenshot("offline-solo-bidding");
    me.Bid(3);
    me.WaitForMove();
    EXPECT_FALSE(IsShown("SuitSelection"));
    EXPECT_FALSE(me.LitCards().empty());

    EXPECT_THROW(GameManager::OfflineGameController()->StartGame(GAME_TYPES::GAME358, 21, -21), Error);
}

// The offline finish screen, over the offline table whose game it closes.
TEST_F(OfflineJourney, TheFinishScreenGivesThePlaceAndIgnoresTheBackKey) {
    Choose("Solo");
    me.WaitForMove();
    const PlayerScores lines{std::make_shared<PlayerScore>(1, false, -1, 3, std::vector<RoundScore>()),
                             std::make_shared<PlayerScore>(2, false, -1, 1, std::vector<RoundScore>())};
    const std::shared_ptr<BaseOfFinishGameViewModel> result = std::make_shared<batak::FinishGameViewModel>(-1, lines);
    MenuManager::NavigateTo(Menus::GameFinishOffline, result);
    Back();
    WaitForMenu(Menus::GameFinishOffline);
    EXPECT_EQ(TextOf("Lost/Place"), "3");
    Screenshot("lobby-offline-finish");
    Tap("GameFinishOffline/NewGame");
    WaitForMenu(Menus::OfflineGameSelection);
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::GameFinishOffline));
}

}  // namespace
}  // namespace tessel
