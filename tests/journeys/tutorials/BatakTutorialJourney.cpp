#include "journeys/tutorials/TutorialTable.h"
#include "lobby/game_buttons/MainMenuGamePlayBtn.h"
#include "table/cards/CardActor.h"

namespace tessel::tutorials {
namespace {

class BatakTutorialJourney : public TutorialTable {
protected:
    /// The guide frames the player's line of the result, then the line below it (a line is a seat, or a side of
    /// partners), whatever the number of lines.
    void ExpectTheFramesOnTheResultLines(int firstResultStep, const QString& shots) {
        const auto expectFramed = [this](int line) {
            const QList<QRectF> lines = ResultLines();
            ASSERT_GT(lines.size(), line);
            const QRectF frame = Scene::CanvasBounds(Find("TutorialOverlay/FinishFrame"));
            EXPECT_NEAR(frame.center().y(), lines[line].center().y(), lines[line].height() / 4) << "line " << line;
            EXPECT_GE(frame.height(), lines[line].height() * 0.9) << "line " << line;
        };
        PlayUntilStep(firstResultStep - 1, shots);
        WaitForPlayerStep();
        expectFramed(0);
        Act();
        Advance(1.2);
        expectFramed(1);
    }

private:
    /// The result screen's lines from the top.
    QList<QRectF> ResultLines() const {
        QList<QRectF> lines;
        for (const QQuickItem* row : FindAll("GameResult/ResultRow"))
            if (row->isVisible()) lines.append(Scene::CanvasBounds(row));
        // The canvas counts upwards.
        std::ranges::sort(lines, std::greater{}, [](const QRectF& line) { return line.center().y(); });
        return lines;
    }
};

TEST_F(BatakTutorialJourney, SoloIsPlayedToItsResultWithoutAMoveSent) {
    OpenTutorial(GAME_TYPES::SOLO);
    EXPECT_EQ(Tutorial()->StepCount(), 205);
    ExpectTheFramesOnTheResultLines(201, "tutorial-solo");
    PlayToTheEnd("tutorial-solo");
    WaitForMenu(Menus::TutorialFinish);
    EXPECT_TRUE(server.Received("tutorialfinish").empty());
    EXPECT_TRUE(server.Received("playcard").empty());
    EXPECT_TRUE(server.Received("selectbid").empty());
}

TEST_F(BatakTutorialJourney, LeavingMidwayAsksFirstAndReturnsToTheLobby) {
    OpenTutorial(GAME_TYPES::SOLO);
    PlayUntilStep(9);
    Tap("TutorialOverlay/TutorialExit");
    WaitForMenu(Menus::InfoBox);
    Screenshot("tutorial-exit-question");
    Tap("InfoBox/Cancel");
    Skip(0.5);
    EXPECT_TRUE(Tutorial()->IsTutorialShowing());
    PlayUntilStep(20);

    Tap("TutorialOverlay/TutorialExit");
    Tap("InfoBox/Ok");
    WaitForMenu(Menus::MainLobby);
    EXPECT_FALSE(IsShown("TutorialOverlay"));
    EXPECT_TRUE(server.Received("playcard").empty());
}

struct EveryBatakTutorial : BatakTutorialJourney, testing::WithParamInterface<std::pair<GAME_TYPES, int>> {};

TEST_P(EveryBatakTutorial, IsPlayedToItsEndByTouches) {
    const auto [gameType, steps] = GetParam();
    const QString shots = "tutorial-" + EnumName(gameType).toLower();
    OpenTutorial(gameType);
    EXPECT_EQ(Tutorial()->StepCount(), steps);
    // The last four steps: the dialogue on the second line, closing, the continue button, closing.
    ExpectTheFramesOnTheResultLines(steps - 4, shots);
    PlayToTheEnd(shots);
    WaitForMenu(Menus::TutorialFinish);
    EXPECT_TRUE(server.Received("playcard").empty());
    EXPECT_TRUE(server.Received("selectbid").empty());
    EXPECT_TRUE(server.Received("selecttrumpsuit").empty());
}

INSTANTIATE_TEST_SUITE_P(Batak, EveryBatakTutorial,
                         testing::Values(std::pair(GAME_TYPES::BIDDING, 224), std::pair(GAME_TYPES::DISCARD, 217),
                                         std::pair(GAME_TYPES::PAIRED, 287)),
                         [](const auto& info) { return EnumName(info.param.first).toStdString(); });

// The paired hand shows the sides, holds the player to the scripted bid and card, opens the partner's hand and labels
// the tricks.
TEST_F(BatakTutorialJourney, PairedShowsSidesPartnerAndPilesAndHoldsToTheScript) {
    OpenTutorial(GAME_TYPES::PAIRED);
    PlayUntilStep(4);
    WaitFor([this] { return FindAll("TeamFlag").size() == 4; }, "the four seat flags");
    WaitFor([this] { return FindAll("TeamFlag").isEmpty(); }, "the flags to go");

    const auto actUntil = [this](const Driver::Condition& condition, const QString& what) {
        for (int touches = 0; touches < 40; ++touches) {
            WaitForPlayerStep();
            if (condition()) break;
            Act();
        }
        ASSERT_TRUE(condition()) << what.toStdString();
    };
    actUntil([this] { return IsShown("BidSelection/Bid8"); }, "the first bid");
    const int bidStep = WaitingStep();
    // The dark layer lets only the scripted button through, so these touches land on it.
    TapAt(Scene::CanvasPosition(Find("BidSelection/Bid9")));
    TapAt(Scene::CanvasPosition(Find("BidSelection/Ok")));
    Advance(1);
    EXPECT_EQ(WaitingStep(), bidStep) << "a bid that is not the script's goes nowhere";

    // The partner's thirteen cards lie open on the table, and only the scripted card may be played.
    actUntil([this] { return !me.LitCards().empty(); }, "my first card");
    for (const int partnerCard : {38, 37, 31, 25, 17, 15, 9, 6, 2, 51, 49, 44, 41}) {
        const CardActor* card = me.Card(partnerCard);
        EXPECT_TRUE(card && card->IsOnScreen() && !card->IsCardSeenBack()) << partnerCard;
    }
    constexpr int heartJack = 23, spadeAce = 26;
    EXPECT_EQ(me.LitCards(), std::vector<int>{heartJack});
    const int cardStep = WaitingStep();
    TapAt(Scene::CanvasPosition(me.Card(spadeAce)));
    Skip(0.5);
    TapAt(Scene::CanvasPosition(me.Card(spadeAce)));
    Advance(1);
    EXPECT_EQ(WaitingStep(), cardStep);
    EXPECT_EQ(me.Hand().size(), 13u);

    actUntil([this] { return IsShown("PileInfo"); }, "the first trick's label");
    PlayToTheEnd();
    WaitForMenu(Menus::TutorialFinish);
    EXPECT_TRUE(server.Received("playcard").empty());
    EXPECT_TRUE(server.Received("selectbid").empty());
}

// Nothing in the lobby offers it, so the test opens its table.
TEST_F(BatakTutorialJourney, The358ScriptPlaysThroughAndCannotReportItself) {
    AllowLog("The 3-5-8 tutorial has no tutorial type");
    SignIn();
    lobby::MainMenuGamePlayBtn::PlayTutorial(GAME_TYPES::GAME358);
    WaitForMenu(Menus::GameTable);
    WaitFor([this] { return Tutorial() && Tutorial()->IsTutorialShowing(); }, "the tutorial to start");
    PlayToTheEnd("tutorial-358");
    EXPECT_TRUE(WasLogged("The 3-5-8 tutorial has no tutorial type"));
    EXPECT_TRUE(server.Received("tutorialfinish").empty());
}

}  // namespace
}  // namespace tessel::tutorials
