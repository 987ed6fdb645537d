#include "TableFixture.h"
#include "app/GameManager.h"
#include "app/toasts/InGameNotification.h"
#include "devserver/Fixtures.h"
#include "games/okey/okey101/OkeyGame101.h"
#include "games/okey/table/OkeyInspectorElements.h"
#include "lobby/gifts/GiftStoreItem.h"
#include "platform/scene/Templates.h"
#include "protocol/batak/BatakResults.h"
#include "protocol/okey/OkeyResults.h"
#include "support/AtRest.h"
#include "support/ShownTexts.h"
#include "support/TipClear.h"
#include "support/TopButtons.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TableClass.h"
#include "table/horse_seat/HorseRacePlayer.h"
#include "table/info/GameFinishAndRewardController.h"
#include "table/info/GameInfoBase.h"
#include "table/layouts/BatakInspectorElements.h"
#include "table/scores/ScoreController.h"
#include "ui/navigation/MenuManager.h"
#include "ui/tooltip/UITooltip.h"

namespace tessel {
namespace {

using devserver::FromJson;

class AroundTheGame : public TableFixture {
protected:
    void SitAndStart(GAME_TYPES type, const SFSObject& variables = {}) {
        // Shown openly, as the hall's tables do; a table that hides its pot hides it again once the game is over.
        SFSObject stakes = FromJson(R"({"roomReward": 3600, "potReward:long": 10000, "finishMax": 51, "finishMin": -51,
                                        "punishmentAmount": 1500, "blurredJackpot": false})");
        Sit(type, 3, stakes);
        room->SetVariables(variables);
        StartGame();
    }

    static SFSObject Line(int seat, int place, const std::vector<int>& rounds) {
        return {{"playerId", seat}, {"place", place}, {"roundScores", rounds}};
    }

    static SFSArray Lines(const std::vector<SFSObject>& lines) {
        SFSArray all;
        for (const SFSObject& line : lines) all.Add(line);
        return all;
    }

    void OpenResult(const std::shared_ptr<BaseOfFinishViewModel>& result) {
        MenuManager::NavigateTo(Menus::GameResult, result);
        WaitForMenu(Menus::GameResult);
    }

    /// One text for each row, from the top.
    QStringList Column(const QString& name) {
        QStringList texts;
        for (QQuickItem* cell : FindAll("ResultRow/" + name)) texts.append(Texts(cell).join(' '));
        return texts;
    }

    static ScoreController& Scores() { return *GameManager::GamePlayControl()->ScoreController(); }
    static BatakInspectorElements& Batak() {
        return dynamic_cast<BatakInspectorElements&>(*GameManager::GamePlayControl()->InspectorElements());
    }
};

TEST_F(AroundTheGame, TheScoreboardFollowsTheRoundsAndMakesWayForTheResult) {
    SitAndStart(GAME_TYPES::BIDDING);
    Push("finishround", {{"rr", Lines({Line(1, 1, {7}), Line(2, 2, {3}), Line(3, 3, {2}), Line(4, 4, {-5})})}});
    EXPECT_EQ(Scores().RoundScores().size(), 1u);
    Push("startingnewround", {{"starterPlayerId", 2}});
    EXPECT_EQ(TextOf("ScoreStrip"), "7 3 2 -5");

    Tap("TopPanel/Scores");
    WaitForMenu(Menus::Scoreboard);
    EXPECT_EQ(FindAll("Rounds/ScoreRow").size(), 2);
    // The news of the last round rests under the board's title.
    Advance(0.6);
    ExpectNoticeLeavesReadable(*this, "Scoreboard/PopupHeader", Text("SCOREBOARD.TITLE"));
    // It goes long before the new round ends, so no later board or result shows it beside other numbers.
    WaitUntilGone("toast");
    // A seat that the message leaves out scores nothing.
    Push("finishround", {{"rr", Lines({Line(1, 1, {7, -8}), Line(2, 2, {3, 9}), Line(3, 3, {2, 4})})}});
    EXPECT_EQ(TextOf("Totals"), (Text("GAME_RESULT.TOTAL") + " -1 12 6 -5").toStdString());
    Advance(0.6);
    Screenshot("table-scoreboard");
    Tap("LeadersTab");
    WaitFor("Places");
    // The picture shows the podium once every place has risen with its photo, not halfway.
    WaitFor([this] { return LeaderboardsAtRest(*this); }, "the podium to fill");
    EXPECT_TRUE(IsShown("Podium2"));
    Screenshot("table-scoreboard-leaders");

    Push("finishgame", {{"scores", Lines({Line(1, 3, {7, -8}), Line(2, 1, {3, 9}).Put("hasPot", true),
                                          Line(3, 2, {2, 4}), Line(4, 4, {-5, 0})})}});
    WaitForMenu(Menus::GameResult);
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::Scoreboard));
    EXPECT_EQ(Column("Total"), (QStringList{"12", "6", "-1", "-5"}));
    EXPECT_EQ(Column("Reward").first(), Figure("$3.600"));
    EXPECT_TRUE(IsShown("Lost"));
    Screenshot("lobby-result-lost");

    Push("preparegameroom");
    WaitForMenu(Menus::GameTable);
}

// On a narrow table the information panel with its scores reaches under the middle of the top, where a notice rests.
TEST_F(AroundTheGame, ANoticeOnANarrowTableMovesBesideItsInformation) {
    Resize({960, 720});
    SitAndStart(GAME_TYPES::GAME358);
    // The round's banner would take the notice below itself.
    WaitUntilGone("RoundBanner");
    InGameNotification::AddWithLocalization("GAME.ROUND_FINISH_NOTIFICATION_TIE");
    WaitFor("toast");
    Advance(0.6);
    const QRectF toast = Scene::CanvasBounds(Find("toast"));
    for (const char* part : {"TableInfo", "ScoreStrip", "TopButtons"}) {
        EXPECT_FALSE(toast.intersects(Scene::CanvasBounds(Find(part)))) << part;
    }
    // Canvas y runs upwards: the notice's upper edge is still above the panel's lower one.
    EXPECT_GT(toast.bottom(), Scene::CanvasBounds(Find("TableInfo")).top()) << "it still rests at the top";
    Screenshot("table-notice-narrow");
}

// The top buttons stand in one row beside the far seat in every shape and at every family's table, rather than
// wrapping over the rim, and still take a fingertip.
TEST_F(AroundTheGame, TheTopButtonsStandInOneRowAtEveryTable) {
    const std::vector<std::pair<GAME_TYPES, QString>> tables{{GAME_TYPES::BIDDING, "batak"},
                                                             {GAME_TYPES::PISTI_SOLO_CLASSIC, "pisti"},
                                                             {GAME_TYPES::OKEY_CLASSIC, "okey"},
                                                             {GAME_TYPES::OKEY_101, "okey-101"}};
    for (const auto& [type, name] : tables) {
        SCOPED_TRACE(name.toStdString());
        SitAndStart(type);
        // Each pass sits at its own family's table, not at the one before.
        ASSERT_EQ(Game().GameMode(), type);
        // The leave button, the store, the missions, the scores, the bell and the microphone.
        ExpectTopButtonsInOneRow(*this, 6);
        for (const QSize size : everyShape) {
            Resize(size);
            Advance(0.1);
            Screenshot(QString("table-top-buttons-%1-%2x%3").arg(name).arg(size.width()).arg(size.height()));
        }
        server.Player().LeaveRoom();
        WaitUntilGone("GameTable");
    }
}

// A result's title rises above its panel, and on a narrow screen the far seat would put a notice over it.
TEST_F(AroundTheGame, ANoticeOverANarrowResultLeavesItsTitleReadable) {
    Resize({960, 720});
    SitAndStart(GAME_TYPES::BIDDING);
    Push("finishgame", {{"scores", Lines({Line(1, 2, {7}), Line(2, 1, {-2}), Line(3, 4, {-5}), Line(4, 3, {2})})}});
    WaitForMenu(Menus::GameResult);
    InGameNotification::AddWithLocalization("GAME.ROUND_FINISH_NOTIFICATION_TIE");
    WaitFor("toast");
    Advance(0.6);
    EXPECT_FALSE(Scene::CanvasBounds(Find("toast")).intersects(Scene::CanvasBounds(Find("Lost"))));
}

// A result has no header to rest under and its columns lie below its ribbon: a mission's notice that comes meanwhile
// rests above the ribbon, on a short screen too, and covers none of the result.
TEST_F(AroundTheGame, AMissionsNoticeDuringAResultCoversNoneOfIt) {
    SitAndStart(GAME_TYPES::BIDDING);
    Push("finishgame", {{"scores", Lines({Line(1, 1, {7}), Line(2, 2, {-2}), Line(3, 4, {-5}), Line(4, 3, {2})})}});
    WaitForMenu(Menus::GameResult);
    // Shown for long enough to be looked at in every shape.
    InGameNotification::AddWithLocalizationUnique("MISSION.COMPLETED.SNACK_BAR", 10);
    WaitFor("toast");
    Advance(0.6);
    Screenshot("lobby-result-notice");
    const QSize own = Window().size();
    for (const QSize shape : everyShape) {
        SCOPED_TRACE(shape.width());
        Resize(shape);
        Advance(0.6);
        const QRectF result = Scene::CanvasBounds(Find("ResultPanel")) |
                              Scene::CanvasBounds(Find("ResultPanel/Ribbon")) |
                              Scene::CanvasBounds(Find("ResultPanel/Close"));
        EXPECT_FALSE(Scene::CanvasBounds(Find("toast")).intersects(result));
        // The result keeps clear of the screen's foot.
        EXPECT_GT(result.top(), -Stage::Current().CanvasSize().y() / 2);
    }
    Resize(own);
}

TEST_F(AroundTheGame, APairSharesThePotAndTheCups) {
    SitAndStart(GAME_TYPES::PAIRED, {{"teamCup", 7}});
    // Half the room's cups for each partner, as a count and not a multiplier; its tip follows.
    EXPECT_THAT(TextOf("TeamCups"),
                testing::StartsWith(
                    Text("TEAM_EVENTS.GAME_TABLE.CUP_INFO.TEXT", {"3", Text("TEAM_EVENTS.CUP_NAME")}).toStdString()));
    EXPECT_THAT(TextOf("TeamCups"), testing::Not(testing::HasSubstr("×")));
    Deal({0, 2, 5, 9, 13, 15, 20, 27, 30, 33, 40, 45, 50});
    Push("break_pot", {{"playerId", 9}});
    EXPECT_FALSE(IsShown("PotShare"));
    Push("break_pot", {{"playerId", 3}});
    Advance(3);
    ASSERT_EQ(FindAll("PotShare").size(), 2);
    EXPECT_EQ(TextOf("PotShare"), Figure("$5.000").toStdString());
    // My share rests above my hand, off its first cards.
    for (const QQuickItem* share : FindAll("PotShare")) {
        for (const CardActor* card : All<CardActor>()) {
            EXPECT_FALSE(card->isVisible() && Scene::CanvasBounds(share).intersects(Scene::CanvasBounds(card)))
                << card->Id();
        }
    }
    Screenshot("table-pot-broken");
    All<GameFinishAndRewardController>().first()->ReturnPotStartPos();
    WaitUntilGone("PotShare");

    Push("finishgame", {{"scores", Lines({Line(1, 1, {52}).Put("hasPot", true), Line(2, 2, {-8})})}});
    WaitForMenu(Menus::GameResult);
    EXPECT_TRUE(IsShown("Won"));
    EXPECT_EQ(Column("Name").size(), 4);
    Screenshot("lobby-result-won-paired");
}

TEST_F(AroundTheGame, TheStakesExplainThemselvesToAPlayerOnceTheGameStarts) {
    Sit(GAME_TYPES::SOLO, 3,
        FromJson(R"({"roomReward": 3600, "potReward:long": 125000, "finishMax": 51, "teamCup": 2})"));
    EXPECT_FALSE(Sees("$125"));
    StartGame();
    WaitForText(Text("ROOM_REWARD_TIP_SCORE", {"51"}));
    Advance(0.4);
    Screenshot("table-stakes-prize");
    Advance(5.6);
    EXPECT_TRUE(Get<UITooltip>("InfoTip")->IsOn());
    EXPECT_TRUE(Sees(Text("POT_REWARD_TIP", {"12"})));
    // The tip hangs below the scores and the cups that hang under the panel, which stay readable.
    const QRectF tip = Scene::CanvasBounds(Get<UITooltip>("InfoTip")->rect);
    for (const char* part : {"ScoreStrip", "TeamCups"}) {
        EXPECT_FALSE(tip.intersects(Scene::CanvasBounds(WaitFor(part)))) << part;
    }
    EXPECT_TRUE(Sees("$125"));
    Screenshot("table-stakes-pot");
    ExpectReadableInEveryShape(*this, "TableInfo");

    room->Join(server.AddBot("Seyirci"), devserver::Room::spectator);
    EXPECT_EQ(TextOf("Spectators"), "1");
}

// The bags' penalty of Spades, which the lines count beside their rounds, is in the table's totals as in the result's.
TEST_F(AroundTheGame, TheSpadesTotalsHoldTheBagsPenalty) {
    SitAndStart(GAME_TYPES::SPADES);
    const auto line = [](int seat, const std::vector<int>& rounds, const std::vector<int>& bags, int penalty) {
        return Line(seat, seat, rounds)
            .Put("roundBags", bags)
            .Put("extraScores", std::vector<int>(bags.size()))
            .Put("bagPenalty", penalty);
    };
    Push("finishround", {{"rr", Lines({line(1, {-84}, {6}, 0), line(2, {-90}, {0}, 0)})}});
    Push("startingnewround", {{"starterPlayerId", 2}});
    EXPECT_EQ(TextOf("ScoreStrip"), "-84 -90");
    Push("finishround", {{"rr", Lines({line(1, {-84, 64}, {6, 4}, -100), line(2, {-90, -60}, {0, 0}, 0)})}});
    EXPECT_EQ(TextOf("ScoreStrip"), "-120 -150");
    Push("startingnewround", {{"starterPlayerId", 1}});
    Tap("TopPanel/Scores");
    WaitForMenu(Menus::Scoreboard);
    EXPECT_EQ(TextOf("Totals"), (Text("GAME_RESULT.TOTAL") + " -120 10 -150 0").toStdString());
}

TEST_F(AroundTheGame, ASpadesRoundShowsItsBidsAndCountsDown) {
    SitAndStart(GAME_TYPES::SPADES);
    auto round = std::make_shared<batak::FinishRoundViewModel>();
    round->scores = {std::make_shared<PlayerScore>(1, false, -1, 2, std::vector<RoundScore>{{-50, 0, 0, -100}}),
                     std::make_shared<PlayerScore>(2, false, -1, 1, std::vector<RoundScore>{{62, 0, 2, 0}})};
    round->spadesMadeBid = {{{1, 1, 0, true}, {3, 4, 5, false}, {2, 8, 6, false}}};
    OpenResult(round);
    EXPECT_EQ(Column("MadeBid"), (QStringList{"8 / 6", "5 / 5"}));
    EXPECT_TRUE(Sees("1 / 00"));
    Screenshot("lobby-result-spades-round");

    const std::string before = TextOf("Countdown");
    Advance(1.1);
    EXPECT_NE(TextOf("Countdown"), before);
}

class OkeyResult : public AroundTheGame {
protected:
    /// Seat 4 wins; the others, from seat 1 on, are left with the hands in turn.
    void Finish(GAME_TYPES type, const std::vector<int>& winningHand, const std::vector<std::vector<int>>& otherHands) {
        SitAndStart(type);
        OpenResult(ResultOf(winningHand, otherHands));
    }
    static std::shared_ptr<okey::FinishGameViewModel> ResultOf(const std::vector<int>& winningHand,
                                                               const std::vector<std::vector<int>>& otherHands) {
        PlayerScores lines;
        for (int seat = 1; seat <= 4; ++seat) {
            const std::vector<int>& hand = seat == 4 ? winningHand : otherHands[(seat - 1) % otherHands.size()];
            lines.push_back(std::make_shared<okey::OkeyPlayerScore>(
                seat, false, -1, 5 - seat, RoundScore::FromPoints({40, 101 - 50 * seat}), hand));
        }
        return std::make_shared<okey::FinishGameViewModel>(17, -1, lines);
    }
    /// A result as tall as Okey 101's gets: every seat but the winner is left with a hand.
    static std::shared_ptr<okey::FinishGameViewModel> TallResult() {
        return ResultOf({}, {{30, 2, 55, 14, 9, 70, 41, 100, 88, 61, 5, 6, 7, 20, 21, 33, 34, 47, 48, 49, 52},
                             {0, 13, 26, 39, 3, 4, 5, 60, 61, 62, 90, 91, 77, 16},
                             {11, 12, 24, 25, 37, 38, 50, 63, 76}});
    }
    /// The result's title, its close button beside it and its rows: what a notice leaves in sight over it.
    QList<QRectF> WhatTheResultShows() {
        QList<QRectF> parts{Scene::CanvasBounds(Find("ResultPanel/Ribbon")),
                            Scene::CanvasBounds(Find("ResultPanel/Close"))};
        for (const QQuickItem* row : FindAll("ResultRow")) parts.append(Scene::CanvasBounds(row));
        return parts;
    }
    /// A missions notice over an Okey 101 result, once it has slid in: from then on it follows what lies under it.
    void ShowANoticeOverATallResult() {
        SitAndStart(GAME_TYPES::OKEY_101);
        OpenResult(TallResult());
        InGameNotification::AddWithLocalizationUnique("MISSION.COMPLETED.SNACK_BAR", 10);
        WaitFor("toast");
        Advance(0.6);
    }
    /// How many lines the notice's words take.
    int NoticeLines() {
        for (const QQuickItem* letters : Find("toastText")->childItems()) {
            if (const QVariant lines = letters->property("lineCount"); lines.isValid()) return lines.toInt();
        }
        return 0;
    }
};

TEST_F(OkeyResult, Of101ShowsWhatEachSeatWasLeftWith) {
    Finish(GAME_TYPES::OKEY_101, {},
           {{30, 2, 55, 14, 9, 70, 41, 100, 88, 61, 5, 6, 7, 20, 21, 33, 34, 47, 48, 49, 52},
            {0, 13, 26, 39, 3, 4, 5, 60, 61, 62, 90, 91, 77, 16},
            {11, 12, 24, 25, 37, 38, 50, 63, 76}});
    EXPECT_EQ(All<Picture>(FindAll("ResultRow/FinishTile").first()).size(), 1);
    // From the winner down: seats 3, 2 and 1, each with its own hand.
    std::vector<qsizetype> handSizes;
    for (QQuickItem* hand : FindAll("ResultRow/Hand")) handSizes.push_back(All<Picture>(hand).size());
    EXPECT_EQ(handSizes, (std::vector<qsizetype>{0, 9, 14, 21}));
    Screenshot("lobby-result-okey-101");
    Back();
    WaitForMenu(Menus::GameTable);
    Screenshot("table-stakes-okey-101");
}

// An Okey 101 result is too tall to leave a notice room above its ribbon: the notice rests beside the ribbon, over the
// bare top of the panel, and covers neither its title nor its lines, also at 3:2, where the stretch there is narrowest.
// On a 20:9 screen the room beside the result holds its words in three lines.
TEST_F(OkeyResult, AMissionsNoticeRestsBesideTheRibbonOfATallResult) {
    ShowANoticeOverATallResult();
    const QSize own = Window().size();
    for (const QSize shape : everyShape) {
        SCOPED_TRACE(shape.width());
        Resize(shape);
        Advance(0.6);
        Screenshot(QString("lobby-result-okey-101-notice-%1x%2").arg(shape.width()).arg(shape.height()));
        const QRectF toast = Scene::CanvasBounds(Find("toast"));
        for (const QRectF& part : WhatTheResultShows()) EXPECT_FALSE(toast.intersects(part));
        if (shape.width() == 1600) {
            EXPECT_LE(NoticeLines(), 3);
        }
    }
    Screenshot("lobby-result-okey-101-notice");
    Resize(own);
}

// The table's tip that opened as the game began stays readable beside the result, dimmed as it is: a notice over the
// result leaves its bubble in sight too, in every shape.
TEST_F(OkeyResult, ANoticeOverAResultLeavesTheTablesTipInSight) {
    ShowANoticeOverATallResult();
    const QSize own = Window().size();
    auto* info = Get<GameInfoBase>("TableInfo");
    auto* tip = Get<UITooltip>("InfoTip");
    for (const QSize shape : everyShape) {
        SCOPED_TRACE(shape.width());
        Resize(shape);
        // The prize's tip, for its whole time again at each shape.
        info->ShowTooltip(GameInfoBase::REWARD_TIP);
        tip->Show(std::nullopt, false, true);
        Advance(0.6);
        ASSERT_TRUE(tip->IsOn());
        Screenshot(QString("lobby-result-okey-101-notice-and-tip-%1x%2").arg(shape.width()).arg(shape.height()));
        const QRectF toast = Scene::CanvasBounds(Find("toast"));
        // What the result leaves of the bubble beside it, on either side, above and below.
        const QRectF bubble = Scene::CanvasBounds(tip->rect);
        const QRectF result = Scene::CanvasBounds(Find("ResultPanel"));
        for (const QRectF& shows :
             {QRectF(QPointF(bubble.left(), bubble.top()), QPointF(result.left(), bubble.bottom())),
              QRectF(QPointF(result.right(), bubble.top()), QPointF(bubble.right(), bubble.bottom())),
              QRectF(QPointF(bubble.left(), result.bottom()), QPointF(bubble.right(), bubble.bottom())),
              QRectF(QPointF(bubble.left(), bubble.top()), QPointF(bubble.right(), result.top()))}) {
            if (!shows.isValid()) continue;
            EXPECT_FALSE(toast.intersects(shows)) << Spelt(toast) << " over " << Spelt(shows);
        }
        for (const QRectF& part : WhatTheResultShows()) EXPECT_FALSE(toast.intersects(part));
    }
    Resize(own);
}

// A notice that shows at the table as the result opens makes way for it at once, and never passes over the result's
// title, its close button or its rows on its way, in any frame.
TEST_F(OkeyResult, ANoticeMakesWayForAResultThatOpensUnderItWithoutCrossingIt) {
    SitAndStart(GAME_TYPES::OKEY_101);
    InGameNotification::AddWithLocalizationUnique("MISSION.COMPLETED.SNACK_BAR", 10);
    WaitFor("toast");
    Advance(0.6);
    MenuManager::NavigateTo(Menus::GameResult, std::shared_ptr<BaseOfFinishViewModel>(TallResult()));
    for (int frame = 0; frame < 60; ++frame) {
        Advance(1.0 / 60);
        if (!IsShown("ResultPanel")) continue;
        const QRectF toast = Scene::CanvasBounds(Find("toast"));
        for (const QRectF& part : WhatTheResultShows())
            EXPECT_FALSE(toast.intersects(part))
                << "frame " << frame << ": " << Spelt(toast) << " over " << Spelt(part);
        if (frame % 10 == 0) Screenshot(QString("lobby-result-okey-101-opening-%1").arg(frame));
    }
}

TEST_F(OkeyResult, OfClassicShowsTheWinningRack) {
    Finish(GAME_TYPES::OKEY_CLASSIC, {0, 1, 2, 3, 17, 18, 19, 8, 21, 34, 47, 49, 50, 51}, {{4, 5}});
    EXPECT_EQ(Texts(Find("WinningRack")), QStringList{"Kemal"});
    Screenshot("lobby-result-okey-classic");
}

TEST_F(AroundTheGame, AGiftThatTheChipsDoNotCoverOffersTheStore) {
    SitAndStart(GAME_TYPES::SOLO);
    server.Player().SetVariables({{"coin", qint64(120)}});
    Tap("SeatRight/Gift");
    WaitForMenu(Menus::GiftStore);
    EXPECT_EQ(FindAll("GiftItem").size(), 10);
    EXPECT_FALSE(Get<Button>("Send")->IsUsable());

    Tap("All");
    Tap(All<lobby::GiftStoreItem>().first());
    EXPECT_TRUE(IsShown("BuyForAll"));
    EXPECT_FALSE(IsShown("SendAll"));
    Advance(0.5);
    Screenshot("lobby-gifts-short-of-chips");
    Tap("Send");
    WaitForMenu(Menus::GameTable);
    EXPECT_EQ(server.Received("sendgift").at(0).Get<std::vector<int>>("toPlayers"), std::vector{2});
}

TEST_F(AroundTheGame, TheGiftStoreShowsItsShelfAgainWithNothingChosen) {
    SitAndStart(GAME_TYPES::SOLO);
    Tap("SeatRight/Gift");
    WaitForMenu(Menus::GiftStore);
    const auto shelf = [this] {
        QList<int> gifts;
        for (const lobby::GiftStoreItem* item : All<lobby::GiftStoreItem>()) gifts.append(item->Gift()->Id());
        return gifts;
    };
    Tap("All");
    const QList<int> everything = shelf();
    Tap("Popular");
    const QList<int> popular = shelf();
    Tap(All<lobby::GiftStoreItem>().last());
    EXPECT_TRUE(Get<Button>("Send")->IsUsable());
    Back();
    WaitForMenu(Menus::GameTable);

    // The rows come back for the same gifts, in the same order, none of them chosen.
    Tap("SeatRight/Gift");
    WaitForMenu(Menus::GiftStore);
    EXPECT_EQ(shelf(), popular);
    for (const lobby::GiftStoreItem* item : All<lobby::GiftStoreItem>()) EXPECT_FALSE(item->IsOn());
    EXPECT_FALSE(Get<Button>("Send")->IsUsable());
    Tap("All");
    EXPECT_EQ(shelf(), everything);
    Tap(All<lobby::GiftStoreItem>().first());
    EXPECT_TRUE(Get<Button>("Send")->IsUsable());
}

TEST_F(AroundTheGame, SitBackCountsTheTurnsLeftUnderTheKickRule) {
    server.Seed(R"({"settings": {"gameTableSettings": {"kickFromSlack": true, "slackPunishmentActive": true}}})");
    SitAndStart(GAME_TYPES::SOLO);
    Push("up_from_sit");
    WaitForMenu(Menus::SitBack);
    Push("add_slack", {{"canSitBack", true}, {"slackCount", 5}, {"maxSlack", 7}});
    EXPECT_TRUE(Sees(Text("SIT_BACK.KICK_WITH_PUNISHMENT", {"2", Figure("1.500")})));
}

struct SlackRule {
    bool kicks;
    bool punishes;
    int allowed;
    const char* noticeKey;
    const char* questionKey;
};

class SlackCounts : public AroundTheGame, public testing::WithParamInterface<SlackRule> {};

// Read side by side after a second missed turn, the notice and the sit-back question count alike: under the kick rule
// both tell the misses left; otherwise the question tells the misses made, which with those left are all there are.
TEST_P(SlackCounts, TheNoticeAndTheSitBackQuestionCountAlikeAfterTwoMisses) {
    const SlackRule& rule = GetParam();
    const char* const on[] = {"false", "true"};
    server.Seed(QString(R"({"settings": {"gameTableSettings": {"maxSlackAllowed": %1, "kickFromSlack": %2,
                               "slackPunishmentActive": %3, "slackPunishmentAfterFinishActive": %3}}})")
                    .arg(rule.allowed)
                    .arg(on[rule.kicks], on[rule.punishes])
                    .toUtf8()
                    .constData());
    SitAndStart(GAME_TYPES::SOLO);
    WaitUntilGone("RoundBanner");

    // The hall plays for me from my first miss under the kick rule, and from the last one allowed otherwise.
    for (int missed = 1; missed <= 2; ++missed) {
        Push("add_slack", {{"canSitBack", true}, {"slackCount", missed}, {"maxSlack", rule.allowed}});
        if (rule.kicks ? missed == 1 : missed == rule.allowed) Push("up_from_sit");
        if (missed == 1) Skip(5);
    }
    WaitForMenu(Menus::SitBack);
    const int left = rule.allowed - 2;
    const QStringList leftAndPenalty{QString::number(left), Figure("1.500")};
    WaitForText(Text(rule.noticeKey, leftAndPenalty));
    EXPECT_TRUE(Sees(Text(rule.questionKey, rule.kicks ? leftAndPenalty : QStringList{"2", Figure("1.500")})));

    // The first whole number that a player reads there: a penalty's amount comes after the count.
    const auto countIn = [this](const QString& path) {
        const QString words = Texts(WaitFor(path)).join(' ');
        return QRegularExpression("\\d+").match(words).captured().toInt();
    };
    const int noticed = countIn("toastText");
    const int asked = countIn("SitBack/Message");
    EXPECT_EQ(noticed, left);
    EXPECT_EQ(rule.kicks ? asked : rule.allowed - asked, noticed);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SlackCounts,
    testing::Values(SlackRule{true, false, 3, "GAME.SLACK_KICK_WITHOUT_PUNISHMENT", "SIT_BACK.KICK_WITHOUT_PUNISHMENT"},
                    SlackRule{true, true, 3, "GAME.SLACK_KICK_WITH_PUNISHMENT", "SIT_BACK.KICK_WITH_PUNISHMENT"},
                    SlackRule{false, false, 2, "GAME.SLACK_KICK_WITHOUT_PUNISHMENT",
                              "SIT_BACK.FINISH_WITHOUT_PUNISHMENT"},
                    SlackRule{false, true, 2, "GAME.SLACK_KICK_WITH_PUNISHMENT", "SIT_BACK.FINISH_WITH_PUNISHMENT"}));

// On a tall screen there is room between the far seat and the question, where the notice of the missed turn rests.
TEST_F(AroundTheGame, ANoticeOverTheSitBackQuestionLeavesTheFarSeatReadable) {
    Resize({960, 720});
    SitAndStart(GAME_TYPES::SOLO);
    WaitUntilGone("RoundBanner");
    Push("up_from_sit");
    WaitForMenu(Menus::SitBack);
    Push("add_slack", {{"canSitBack", true}, {"slackCount", 2}, {"maxSlack", 3}});
    WaitFor("toast");
    Advance(1);
    const QRectF toast = Scene::CanvasBounds(Find("toast"));
    for (const char* part : {"SeatFar", "TopButtons", "SitBack/PopupPanel"}) {
        EXPECT_FALSE(toast.intersects(Scene::CanvasBounds(Find(part)))) << part;
    }
}

// A notice that must wrap beside the table's information breaks into lines of about one length, as narrow as its
// number of lines allows, so that no word is left alone on the last one.
TEST_F(AroundTheGame, AWrappedNoticeBalancesItsLines) {
    Resize({960, 720});
    SitAndStart(GAME_TYPES::GAME358);
    WaitUntilGone("RoundBanner");
    QQuickItem* toast = nullptr;
    for (const char* key : {"GAME.SLACK_KICK_WITHOUT_PUNISHMENT", "GAME.SLACK_KICK_WITH_PUNISHMENT"}) {
        InGameNotification::AddWithLocalization(key, {1, "1.500"});
        WaitForText(Text(key, {"1", "1.500"}));
        Advance(0.6);
        toast = Find("toast");
        const auto lines = [&] {
            // A text cut short at the most lines that a notice has counts as one more.
            for (const QQuickItem* letters : Find("toastText")->childItems()) {
                if (!letters->property("lineCount").isValid()) continue;
                return letters->property("lineCount").toInt() + int(letters->property("truncated").toBool());
            }
            return 0;
        };
        const int wrapped = lines();
        if (QString(key).endsWith("WITH_PUNISHMENT")) {
            EXPECT_GE(wrapped, 2) << "the long notice wraps";
        }
        if (wrapped >= 2) {
            // Any narrower, and it would take another line.
            const double room = toast->property("lineRoom").toDouble();
            toast->setProperty("lineRoom", room - 12);
            Scene::ForceLayout(toast);
            EXPECT_GT(lines(), wrapped) << key;
            toast->setProperty("lineRoom", room);
        }
        InGameNotification::HideCurrentNotification();
        WaitUntilGone("toast");
    }
}

TEST_F(AroundTheGame, TheSideMenuSendsItsChangesWhenItCloses) {
    SitAndStart(GAME_TYPES::SOLO);
    Back();
    WaitForMenu(Menus::GameTableMenu);
    Screenshot("table-side-menu");
    const size_t sentBefore = server.Received("setusersettings").size();
    Tap("vibrationSetting/Switch");
    Tap("singleCardAutoplay/Switch");
    Back();
    WaitForMenu(Menus::GameTable);
    ASSERT_EQ(server.Received("setusersettings").size(), sentBefore + 1);
    EXPECT_EQ(server.Received("setusersettings").back().Get<QStringList>("settingName").size(), 2);
}

TEST_F(AroundTheGame, ARaceSeatHoldsAWinBackUntilTheResult) {
    SitAndStart(GAME_TYPES::SOLO);
    auto* seat = Instantiate<HorseRacePlayer>("Prefabs/Table/HorseRaceSeat", Find("GameTable"));
    seat->setObjectName("RaceSeat");
    seat->SetPosition({0, 40});
    seat->setProperty("horseColors", QVariantList{QColor(Qt::red), QColor(Qt::cyan)});
    server.Player().SetVariables({{"coin", qint64(1000)}});
    Advance(0.1);
    seat->SetPlayerProp(Seat(1).PlayerProp());

    for (const int horse : {2, 2, 99}) seat->PlayBet(horse, {200, 100});
    EXPECT_TRUE(IsShown("FlyingChip"));
    EXPECT_EQ(FindAll("RaceSeat/BetMark").size(), 2);
    server.Player().AddTo("coin", 500);
    WaitUntilGone("FlyingChip");
    EXPECT_EQ(TextOf("RaceSeat/Chips"), Figure("$1.000").toStdString());
    Screenshot("table-race-seat");

    seat->Reward = 500;
    seat->ShowReward(1, {200, 100});
    EXPECT_FALSE(IsShown("FlyingChip"));
    EXPECT_EQ(TextOf("RaceSeat/Chips"), Figure("$1.500").toStdString());
    seat->ShowReward(2, {200, 100});
    EXPECT_TRUE(IsShown("FlyingChip"));
}

// The turn's ring belongs to its chooser and the trump lies beside it, from 4:3 to 20:9.
TEST_F(AroundTheGame, TheChoosersKeepTheirRingAndLeaveTheTrumpInSight) {
    SitAndStart(GAME_TYPES::BIDDING);
    Deal({0, 2, 5, 9, 13, 15, 20, 27, 30, 33, 40, 45, 50});
    // The plain game of these tests leaves the trump to the test: it comes to rest at once.
    Batak().trumpAnimator->SetActive(true);
    Batak().trumpAnimator->Play("SelectTrump", 1);
    Advance(0.2);
    const QSize own = Window().size();
    const auto expectClear = [&](const QString& chooser) {
        for (const QSize shape : everyShape) {
            Resize(shape);
            Advance(0.4);
            const std::string where =
                QString("%1 at %2x%3").arg(chooser).arg(shape.width()).arg(shape.height()).toStdString();
            const QRectF panel = Scene::CanvasBounds(WaitFor(chooser + "/ChoicePanel"));
            EXPECT_TRUE(panel.contains(Scene::CanvasBounds(WaitFor(chooser + "/ChoiceTimer")))) << where;
            EXPECT_FALSE(panel.intersects(Scene::CanvasBounds(WaitFor("TrumpMedal")))) << where;
        }
        Resize(own);
        Advance(0.1);
    };

    Batak().bidSelection->Show({7, 8, 9, 10, 11, 12, 13}, 9000, 15'000, true);
    expectClear("BidSelection");
    Batak().bidSelection->Hide();
    Batak().suitSelection->Show(9000, 15'000, {Suits::CLUBS, Suits::SPADES});
    expectClear("SuitSelection");
    Batak().suitSelection->Hide();
    Batak().bidBlindNilSelection->Show(9000, 15'000);
    expectClear("BlindNilSelection");
    Batak().bidBlindNilSelection->Hide();
    Batak().swapCardSelectionPopover->Show({{2, 5}, {3, 3}}, 9000, 15'000);
    expectClear("SwapSelection");
}

TEST_F(AroundTheGame, TheChoosersFitAboveTheHand) {
    SitAndStart(GAME_TYPES::BIDDING);
    Deal({0, 2, 5, 9, 13, 15, 20, 27, 30, 33, 40, 45, 50});
    Batak().bidSelection->Show({7, 8, 9, 10, 11, 12, 13}, 9000, 15'000, true);
    EXPECT_FALSE(IsShown("Bid4"));
    EXPECT_FALSE(Get<Button>("Bid6")->IsUsable());
    EXPECT_FALSE(Get<Button>("BidSelection/Ok")->IsUsable());
    Tap("Bid8");
    EXPECT_TRUE(Get<Button>("BidSelection/Ok")->IsUsable());
    EXPECT_EQ(TextOf("ChoiceTimer"), "9");
    Advance(0.3);
    Screenshot("table-choice-bid");
    Batak().bidSelection->Hide();

    Batak().swapCardChangeAmountPopover->Show({{1, {-2, 5}}, {2, {3, 3}}, {3, {-1, 8}}});
    Advance(0.3);
    EXPECT_TRUE(QString::fromStdString(TextOf("SwapChange")).contains("5 3 -2"));
    Screenshot("table-choice-targets");
    Batak().swapCardChangeAmountPopover->Hide();

    Batak().swapCardSelectionPopover->Show({{2, 5}, {3, 2}}, 0, 15'000);
    // The hand closes up behind the picked cards, as a tap on them does. The plain game of these tests keeps its
    // hand under the choosers, so the picked cards are raised after it.
    const std::vector<int> picked = {0, 2, 5, 9, 13, 15};
    Game().SortMyHand(picked, std::vector<int>());
    for (const int card : picked) {
        Game().GetCard(card)->SetParent(Batak().cardParentTopOfPopover);
        Batak().swapCardSelectionPopover->SlotControllerGroup()->PutFirstEmptyCell(Game().GetCard(card));
    }
    EXPECT_FALSE(Get<Button>("Swap")->IsUsable());
    WaitForTableAtRest(*this);
    std::vector<double> lefts;
    for (const CardActor* card : Game().PlayableCards()) {
        if (std::ranges::count(picked, card->Id()) == 0) lefts.push_back(Scene::CanvasBounds(card).left());
    }
    ASSERT_EQ(lefts.size(), 7u);
    std::ranges::sort(lefts);
    std::vector<double> steps;
    for (size_t i = 1; i < lefts.size(); ++i) steps.push_back(lefts[i] - lefts[i - 1]);
    EXPECT_LT(std::ranges::max(steps), 1.5 * std::ranges::min(steps)) << "a gap in the hand where picked cards were";
    Screenshot("table-choice-swap");
    Batak().cardParentTopOfPopover->setVisible(false);
    Batak().swapCardSelectionPopover->Hide();

    batak::SwapCardsViewModel swaps;
    swaps.swapCards = {{2, 3, {0, 12}, {1, 2}}, {2, 4, {13, 25, 24, 23, 22, 21}, {14, 15, 16, 17, 18, 19}}};
    Batak().swapCardExchangePopover->Show(swaps, 4);
    Advance(1);
    EXPECT_EQ(All<ScrollPaging>(Find("SwapExchange")).first()->CurrentPageNumber(), 0);
    Advance(2);
    EXPECT_EQ(All<ScrollPaging>(Find("SwapExchange")).first()->CurrentPageNumber(), 1);
    Screenshot("table-choice-exchange");
}

// An Okey 101 table, with its own rules, whose stakes have a line of cups or none.
class Okey101Stakes : public AroundTheGame, public testing::WithParamInterface<int> {
protected:
    void SitAtOkey101() {
        // The pot's number is what an opening must reach at this table, above the 101 that any opening needs. A public
        // Okey 101 table plays one round, as the hall's tables do.
        SFSObject stakes = FromJson(R"({"roomReward": 3600, "potReward:long": 10000, "finishType": 1, "roundCount": 1,
                                        "jackpotWinTrickCount": 151, "blurredJackpot": false})");
        stakes.Put("teamCup", GetParam());
        Sit(GAME_TYPES::OKEY_101, 3, stakes);
    }

    /// The three tips of the stakes, one after another, in every shape.
    void ExpectEveryTipClear(const QString& picture) {
        for (const QSize shape : everyShape) {
            SCOPED_TRACE(shape.width());
            Resize(shape);
            Advance(0.1);
            ExpectTipClear(*this, "PrizeTip");
            Screenshot(QString("%1-prize-%2").arg(picture).arg(shape.width()));
            Advance(3);
            ExpectTipClear(*this, "PotTip");
            EXPECT_EQ(TextOf("InfoTip"), Text("POT_REWARD_TIP_OKEY_101", {"151"}).toStdString());
            Screenshot(QString("%1-pot-%2").arg(picture).arg(shape.width()));
            Advance(3);
            if (GetParam() == 0) continue;
            ExpectTipClear(*this, "TeamCups", "TeamCups/CupsTip");
            Screenshot(QString("%1-cups-%2").arg(picture).arg(shape.width()));
            Advance(3);
        }
    }

    const TableClass rules = TableClass::Of<okey::OkeyGame101, okey::OkeyInspectorElements>(GAME_TYPES::OKEY_101);
};

// The stakes' tips, and the cups' one that shows by itself when the table first names them, open where they hide no
// seat, no top button and no words, before the game and during it, in every shape.
TEST_P(Okey101Stakes, TheTipsHideNoSeatNoTopButtonAndNoWords) {
    Resize({960, 720});
    SitAtOkey101();
    if (GetParam() > 0) ExpectTipClear(*this, {}, "TeamCups/CupsTip");
    Advance(3);
    ExpectEveryTipClear(QString("okey-101-stakes-%1-waiting").arg(GetParam()));

    room->SetVariables({{"isPlaying", true}});
    Push("startingnewgame");
    Push("startingnewround", {{"starterPlayerId", 2}, {"minOpenHandSerialScore", 101}, {"minOpenHandTwinScore", 5}});
    std::vector<int> hand;
    for (int tile = 0; tile < 21; ++tile) hand.push_back(tile * 4 % 106);
    Push("dealcards",
         {{"middleCardId", 5}, {"deckSize", 48}, {"specialCardId", std::vector<int>{6, 59}}, {"cards", hand}});
    // The first two show by themselves as the game starts, in the table's first and only round.
    ExpectTipClear(*this, {});
    EXPECT_EQ(TextOf("RoundInfo/Round"), Text("OKEY101_MIDDLE_PANEL.ROUND_INFO", {"1", "1"}).toStdString());
    Advance(9);
    ExpectEveryTipClear(QString("okey-101-stakes-%1-playing").arg(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Cups, Okey101Stakes, testing::Values(0, 2));

}  // namespace
}  // namespace tessel
