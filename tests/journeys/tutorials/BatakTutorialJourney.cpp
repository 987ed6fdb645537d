#include "games/batak_pisti/batak/BatakGamePaired.h"
#include "journeys/tutorials/TutorialTable.h"
#include "lobby/game_buttons/MainMenuGamePlayBtn.h"
#include "net/SFSObserver.h"
#include "net/ServerGameCmds.h"
#include "offline/rules/Card.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/Stage.h"
#include "protocol/batak/BatakMessages.h"
#include "table/cards/CardActor.h"
#include "table/cards/Deck.h"
#include "table/game/TurnBasedGame.h"
#include "table/seats/PlayerActor.h"
#include "tutorials/overlay/DialogueBox.h"
#include "tutorials/overlay/PointingHand.h"

namespace tessel::tutorials {
namespace {

class BatakTutorialJourney : public TutorialTable {
protected:
    /// The guide frames the player's line of the result, then the line below it (a line is a seat, or a side of
    /// partners), whatever the number of lines.
    void ExpectTheFramesOnTheResultLines(int firstResultStep, const QString& shots,
                                         const std::function<void()>& atEachStep = {}) {
        const auto expectFramed = [this](int line) {
            const QList<QRectF> lines = ResultLines();
            ASSERT_GT(lines.size(), line);
            const QRectF frame = Scene::CanvasBounds(Find("TutorialOverlay/FinishFrame"));
            EXPECT_NEAR(frame.center().y(), lines[line].center().y(), lines[line].height() / 4) << "line " << line;
            EXPECT_GE(frame.height(), lines[line].height() * 0.9) << "line " << line;
        };
        PlayUntilStep(firstResultStep - 1, shots, atEachStep);
        WaitForPlayerStep();
        expectFramed(0);
        ExpectTheRibbonInSight();
        Act();
        Advance(1.2);
        expectFramed(1);
        ExpectTheRibbonInSight();
    }

    /// The guide speaks over the top of the result, and still leaves its "won" ribbon and the whole result in sight.
    void ExpectTheRibbonInSight() {
        ASSERT_TRUE(IsShown("GameResult/Won"));
        const int step = WaitingStep() + 1;
        const QRectF ribbon = Scene::CanvasBounds(Find("GameResult/Won"));
        for (const char* part : {"Dialogue", "Dialogue/Guide", "Dialogue/TutorialNext"}) {
            if (!IsShown(part)) continue;
            EXPECT_FALSE(Scene::CanvasBounds(Find(part)).intersects(ribbon))
                << part << " hides the ribbon at step " << step;
        }
        const QRectF screen = Scene::CanvasBounds(Find("TutorialOverlay"));
        const QRectF panel = Scene::CanvasBounds(Find("GameResult/ResultPanel"));
        EXPECT_TRUE(screen.contains(panel)) << "the result runs off the screen at step " << step;
        // The guide stands with his feet above the result, or as high as the screen's top lets him.
        // The canvas counts upwards: a rectangle's bottom is its upper edge.
        if (IsShown("Dialogue/Guide") && Scene::CanvasBounds(Find("Dialogue/Guide")).intersects(panel)) {
            EXPECT_GT(Scene::CanvasBounds(Find("Dialogue/Guide")).bottom(), screen.bottom() - 7)
                << "the guide stands on the result at step " << step;
        }
    }

    /// Listens to the hand as the script tells it to the table, from now on.
    void RecordTheHand() {
        SFSObserver::AddListener<batak::SelectTrumpSuitViewModel>(
            ServerGameCmds::SELECT_TRUMP_SUIT, &hand,
            [this](const batak::SelectTrumpSuitViewModel& chosen) { hand.trump = chosen.suitId; });
        SFSObserver::AddListener<BaseOfPlayCardViewModel>(
            ServerGameCmds::PLAY_CARD, &hand, [this](const BaseOfPlayCardViewModel& play) {
                if (hand.tricks.empty() || hand.tricks.back().winner) hand.tricks.emplace_back();
                hand.tricks.back().plays.emplace_back(play.currentPlayerId, play.cardId);
            });
        SFSObserver::AddListener<batak::TurnFinishViewModel>(
            ServerGameCmds::TURN_FINISH, &hand,
            [this](const batak::TurnFinishViewModel& finish) { hand.tricks.back().winner = finish.turnWinner; });
    }

    /// Every trick of the hand is one a real table could play: each seat in turn, each card once, taken by the
    /// highest trump or else the highest card of the suit led, and the next one led by its taker.
    void ExpectASoundHand(int seats, int tricks) const {
        ASSERT_EQ(int(hand.tricks.size()), tricks);
        std::set<int> seen;
        int leader = 1;
        for (int t = 0; t < tricks; ++t) {
            const Trick& trick = hand.tricks[t];
            ASSERT_EQ(int(trick.plays.size()), seats) << "trick " << t + 1;
            std::pair<int, int> best = trick.plays[0];
            for (int i = 0; i < seats; ++i) {
                const auto [seat, card] = trick.plays[i];
                EXPECT_EQ(seat, (leader - 1 + i) % seats + 1) << "trick " << t + 1;
                EXPECT_TRUE(seen.insert(card).second) << "card " << card << " played twice";
                const bool trumps = offline::Card::getSuitIdOfCard(card) == hand.trump;
                const bool bestTrumps = offline::Card::getSuitIdOfCard(best.second) == hand.trump;
                if (trumps && !bestTrumps)
                    best = {seat, card};
                else if (offline::Card::AreCardsSameSuit(card, best.second) &&
                         offline::Card::cardValue(card) > offline::Card::cardValue(best.second))
                    best = {seat, card};
            }
            EXPECT_EQ(trick.winner, best.first) << "trick " << t + 1;
            leader = trick.winner;
        }
    }

private:
    struct Trick {
        std::vector<std::pair<int, int>> plays;
        int winner = 0;
    };
    struct Hand : Tracked {
        // The solo table's trump unless one is chosen.
        int trump = int(Suits::SPADES);
        std::vector<Trick> tricks;
    } hand;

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
    // The overlay's menu button stands on the table's, so the table shows one menu button.
    WaitFor([this] { return IsShown("TutorialOverlay/TutorialMenu"); }, "the tutorial's menu button");
    EXPECT_EQ(Scene::CanvasBounds(Find("TutorialOverlay/TutorialMenu")), Scene::CanvasBounds(Find("SideMenu")));
    RecordTheHand();
    ExpectTheFramesOnTheResultLines(201, "tutorial-solo");
    // The last words come with the hand on the continue button.
    PlayUntilStep(203, "tutorial-solo");
    WaitForPlayerStep();
    // Once the frame has come back to the player's line.
    Advance(1.2);
    ExpectTheRibbonInSight();
    // The hand comes from below the button, and is whole on the screen wherever its tap has taken it.
    for (int frame = 0; frame < 10; ++frame) {
        Advance(0.1);
        EXPECT_TRUE(Scene::CanvasBounds(Find("TutorialOverlay")).contains(Scene::CanvasBounds(Find("TutorialHand"))));
    }
    PlayToTheEnd("tutorial-solo");
    ExpectASoundHand(4, 13);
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

// The leave box's dimmer lies over every part of the lesson, the hand that points at the card to play too.
TEST_F(BatakTutorialJourney, TheLeaveQuestionDimsTheHandWithTheRestOfTheLesson) {
    OpenTutorial(GAME_TYPES::BIDDING);
    // The step that asks for the jack of hearts.
    PlayUntilStep(75);
    const QQuickItem* hand = nullptr;
    WaitFor([&] { return (hand = Find("TutorialHand")) && Scene::IsActiveInScene(hand) && WaitingStep() >= 0; },
            "the hand on the card to play");
    Advance(0.5);
    const auto brightness = [this](const QImage& frame, const QRectF& glove) {
        // The glove's middle, away from the table's felt around it.
        const QPointF middle = Stage::Current().CanvasToWindow(QVector2D(glove.center()));
        const QColor colour = frame.pixelColor(middle.toPoint() * frame.devicePixelRatio());
        return colour.lightnessF();
    };
    // Where the glove rests between its taps.
    const QRectF glove = Scene::CanvasBounds(hand).adjusted(0, 0, 0, -20);
    const double bright = brightness(Grab(), glove);
    Tap("TutorialOverlay/TutorialExit");
    WaitForMenu(Menus::InfoBox);
    Advance(0.5);
    Screenshot("tutorial-exit-question-over-the-hand");
    const double dimmed = brightness(Grab(), glove);
    EXPECT_LT(dimmed, bright * 0.8) << "the hand stays bright above the question's dimmer: " << bright << " then "
                                    << dimmed;
    Tap("InfoBox/Cancel");
    Skip(0.5);
    EXPECT_TRUE(Tutorial()->IsTutorialShowing());
}

struct EveryBatakTutorial : BatakTutorialJourney, testing::WithParamInterface<std::pair<GAME_TYPES, int>> {};

TEST_P(EveryBatakTutorial, IsPlayedToItsEndByTouches) {
    const auto [gameType, steps] = GetParam();
    const QString shots = "tutorial-" + EnumName(gameType).toLower();
    OpenTutorial(gameType);
    EXPECT_EQ(Tutorial()->StepCount(), steps);
    // The last four steps: the dialogue on the second line, closing, the continue button, closing.
    RecordTheHand();
    // The next button keeps a gap to the side players' counts of tricks, also to those that show only a moment after
    // the bids are known, and to the guide where he stands on its side of his bubble.
    const auto expectTheNextButtonClear = [this] {
        if (!IsShown("Dialogue/TutorialNext")) return;
        const QRectF next = Scene::CanvasBounds(Find("Dialogue/TutorialNext")).adjusted(-8, 0, 8, 0);
        if (IsShown("Dialogue/Guide")) {
            EXPECT_FALSE(next.adjusted(4, 0, -4, 0).intersects(Scene::CanvasBounds(Find("Dialogue/Guide"))))
                << "the next button touches the guide at step " << WaitingStep() + 1;
        }
        for (const PlayerActor* seat : All<PlayerActor>()) {
            const auto* tricks = seat->findChild<QQuickItem*>("Tricks");
            if (!tricks || !tricks->isVisible() || !Scene::IsActiveInScene(tricks)) continue;
            EXPECT_FALSE(next.intersects(Scene::CanvasBounds(tricks)))
                << "the next button touches a count of tricks at step " << WaitingStep() + 1;
        }
    };
    ExpectTheFramesOnTheResultLines(steps - 4, shots, expectTheNextButtonClear);
    PlayToTheEnd(shots, expectTheNextButtonClear);
    const bool threeSeats = gameType == GAME_TYPES::DISCARD;
    ExpectASoundHand(threeSeats ? 3 : 4, threeSeats ? 16 : 13);
    WaitForMenu(Menus::TutorialFinish);
    EXPECT_TRUE(server.Received("playcard").empty());
    EXPECT_TRUE(server.Received("selectbid").empty());
    EXPECT_TRUE(server.Received("selecttrumpsuit").empty());
}

INSTANTIATE_TEST_SUITE_P(Batak, EveryBatakTutorial,
                         testing::Values(std::pair(GAME_TYPES::BIDDING, 224), std::pair(GAME_TYPES::DISCARD, 217),
                                         std::pair(GAME_TYPES::PAIRED, 287)),
                         [](const auto& info) { return EnumName(info.param.first).toStdString(); });

// The lessons of the named trump and of the first lead keep the far and left players in sight.
TEST_F(BatakTutorialJourney, BiddingLessonsLeaveTheSeatsInSight) {
    OpenTutorial(GAME_TYPES::BIDDING);
    for (const int step : {40, 44}) {
        PlayUntilStep(step);
        WaitForPlayerStep();
        Advance(1.5);
        for (const char* part : {"Dialogue", "Dialogue/Guide", "DialoguePicture"}) {
            if (!IsShown(part)) continue;
            for (const char* seat : {"SeatFar/Photo", "SeatLeft/Photo"}) {
                EXPECT_FALSE(Scene::CanvasBounds(Find(part)).intersects(Scene::CanvasBounds(Find(seat))))
                    << part << " covers " << seat << " at step " << step + 1;
            }
        }
    }
}

// The hand that points at a bid leaves the chooser's other numbers and its buttons' words in sight: a player reads the
// number asked against the others. Those that may not be bid now it leaves in sight where some way does, as on the
// opening bid at the chooser's corner; never at the cost of the words that may be read.
TEST_F(BatakTutorialJourney, TheHandOnABidLeavesTheOtherNumbersAndTheButtonsInSight) {
    OpenTutorial(GAME_TYPES::BIDDING);
    int pointed = 0;
    PlayToTheEnd({}, [&] {
        const PointingHand* hand = TutorialTable::Hand();
        const QQuickItem* bid = hand ? hand->Target() : nullptr;
        if (!bid || !bid->objectName().startsWith("Bid") || !IsShown("TutorialHand")) return;
        Advance(0.5);
        const int step = WaitingStep() + 1;
        const bool isOpening = pointed == 0;
        const QRectF glove = hand->TapBounds();
        // The numbers and the two buttons; the chooser's title is another check's.
        static const QRegularExpression choice("^(Bid[0-9]+|Pass|Ok)$");
        for (QQuickItem* panel : FindAll("BidSelection/ChoicePanel")) {
            for (const QQuickItem* item : All<QQuickItem>(panel)) {
                const QString words = item->property("text").toString().trimmed();
                if (!item->inherits("QQuickText") || words.isEmpty() || !item->isVisible() || bid->isAncestorOf(item))
                    continue;
                const QQuickItem* holder = item->parentItem();
                while (holder && !choice.match(holder->objectName()).hasMatch()) holder = holder->parentItem();
                if (!holder || (!isOpening && !holder->property("usable").toBool())) continue;
                EXPECT_FALSE(glove.intersects(Scene::CanvasBounds(item)))
                    << "the hand on " << bid->objectName().toStdString() << " covers \"" << words.toStdString()
                    << "\" at step " << step;
            }
        }
        Screenshot("tutorial-bid-hand-step" + QString::number(step));
        ++pointed;
    });
    EXPECT_GE(pointed, 2);
}

// The hand that points at a card or a bid while the words speak of it is weighed with them as one place, and drawn
// where it was weighed: its glove lies where the words' place holds it, at every step and after a first touch has
// raised the card.
TEST_F(BatakTutorialJourney, TheHandIsDrawnWhereItWasWeighedWithTheWords) {
    const auto Text = [](const QRectF& rect) {
        return QString("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()).toStdString();
    };
    OpenTutorial(GAME_TYPES::BIDDING);
    int pointed = 0;
    PlayToTheEnd({}, [&] {
        const PointingHand* hand = TutorialTable::Hand();
        const auto* box = qobject_cast<const DialogueBox*>(Find("Dialogue"));
        if (!hand || !hand->Target() || !hand->TravelPoints().isEmpty() || !box || !IsShown("Dialogue") ||
            box->isAncestorOf(hand->Target()) || !IsShown("TutorialHand"))
            return;
        // A chooser fades in, a card glides to its place: the words are weighed with the hand once they have.
        Advance(1);
        const int step = WaitingStep() + 1;
        const Placer::Place& place = box->Placement().place;
        const qsizetype at = place.roles.indexOf("pointing hand");
        ASSERT_GT(at, 0) << "the words were placed without the hand at step " << step;
        // The way weighed is cut to the margin that the words keep from the screen's edges.
        const QRectF screen = Scene::CanvasBounds(Find("TutorialOverlay")).adjusted(3, 3, -3, -3);
        const QRectF weighed = place.parts.value(at - 1);
        const QRectF drawn = hand->TapBounds().intersected(screen);
        EXPECT_TRUE(std::abs(weighed.left() - drawn.left()) < 1 && std::abs(weighed.right() - drawn.right()) < 1 &&
                    std::abs(weighed.top() - drawn.top()) < 1 && std::abs(weighed.bottom() - drawn.bottom()) < 1)
            << "the hand is drawn at " << Text(drawn) << " where it was weighed at " << Text(weighed) << " at step "
            << step;
        ++pointed;
    });
    EXPECT_GE(pointed, 10);
}

// Right after the auction the guide shows the players one by one while a player who reads him sees their counts of
// tricks come up beside the photos: he and his bubble leave those counts in sight too, and the light around the
// player he shows holds that player's count whole, its rim cutting none.
TEST_F(BatakTutorialJourney, TheGuideLeavesTheCountsThatComeUpAfterTheAuctionInSight) {
    OpenTutorial(GAME_TYPES::BIDDING);
    PlayUntilStep(27);
    WaitForPlayerStep();
    Advance(5);
    ASSERT_TRUE(IsShown("TutorialOverlay/TutorialHole"));
    const QRectF hole = Scene::CanvasBounds(Find("TutorialOverlay/TutorialHole"));
    for (const char* seat : {"SeatLeft/Tricks", "SeatRight/Tricks", "SeatFar/Tricks"}) {
        ASSERT_TRUE(IsShown(seat)) << seat;
        const QRectF count = Scene::CanvasBounds(Find(seat));
        EXPECT_TRUE(hole.contains(count) || !hole.intersects(count)) << "the shown player's light cuts " << seat;
        for (const char* part : {"Dialogue", "Dialogue/Guide", "Dialogue/TutorialNext"}) {
            if (!IsShown(part)) continue;
            EXPECT_FALSE(Scene::CanvasBounds(Find(part)).intersects(Scene::CanvasBounds(Find(seat))))
                << part << " covers " << seat;
        }
    }
    EXPECT_TRUE(hole.contains(Scene::CanvasBounds(Find("SeatRight/Tricks")))) << "the shown player's count";
    Screenshot("tutorial-bidding-counts-come-up");
}

// After the auction the guide shows the other players one at a time, each light waiting for a tap, under one line of
// his that stays: it says how many he shows and that a tap goes on, so that the same words over the next player do not
// read as a step that did not take.
struct TheOpponentsShownInTurn : BatakTutorialJourney,
                                 testing::WithParamInterface<std::tuple<GAME_TYPES, int, QStringList>> {};

TEST_P(TheOpponentsShownInTurn, AreCountedByTheWordsOverThem) {
    const auto& [gameType, dialogueStep, seats] = GetParam();
    // How the words count them, in either language.
    const std::map<qsizetype, QStringList> counted{{2, {"iki", "two"}}, {3, {"üç", "three"}}};
    OpenTutorial(gameType);
    PlayUntilStep(dialogueStep);
    QString words;
    for (const QString& seat : seats) {
        WaitForPlayerStep();
        Advance(0.5);
        ASSERT_TRUE(IsShown("TutorialOverlay/TutorialHole"));
        EXPECT_TRUE(Scene::CanvasBounds(Find("TutorialOverlay/TutorialHole"))
                        .contains(Scene::CanvasBounds(Find(seat + "/Photo"))))
            << seat.toStdString() << " at step " << WaitingStep() + 1;
        const QString shown = Find("DialogueText")->property("text").toString();
        if (words.isEmpty()) words = shown;
        EXPECT_EQ(shown, words) << "at step " << WaitingStep() + 1;
        Screenshot("tutorial-" + EnumName(gameType).toLower() + "-opponents-step" + QString::number(WaitingStep() + 1));
        Act();
    }
    const QStringList& count = counted.at(seats.size());
    EXPECT_TRUE(words.contains(count[0]) || words.contains(count[1])) << words.toStdString();
    EXPECT_TRUE(words.contains("dokun") || words.contains("tap")) << words.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Batak, TheOpponentsShownInTurn,
                         testing::Values(std::tuple(GAME_TYPES::BIDDING, 27,
                                                    QStringList{"SeatRight", "SeatFar", "SeatLeft"}),
                                         std::tuple(GAME_TYPES::DISCARD, 25, QStringList{"SeatRight", "SeatLeft"})),
                         [](const auto& info) { return EnumName(std::get<0>(info.param)).toStdString(); });

// A player may resize the window while the guide shows a player: the step stays, the light follows that player to his
// new place, and the guide, his bubble and its button stay on the screen and off the counts of tricks. So with my
// cards.
TEST_F(BatakTutorialJourney, TheStepShownFollowsTheWindowToEveryShape) {
    OpenTutorial(GAME_TYPES::BIDDING);
    PlayUntilStep(27);
    WaitForPlayerStep();
    Advance(5);
    const int step = WaitingStep();
    ResizeThroughEveryShape({Find("SeatRight/Photo")}, "tutorial-bidding-resized", [this] {
        EXPECT_TRUE(Scene::CanvasBounds(Find("TutorialOverlay/TutorialHole"))
                        .contains(Scene::CanvasBounds(Find("SeatRight/Tricks"))))
            << "the shown player's count";
        for (const char* seat : {"SeatLeft/Tricks", "SeatRight/Tricks", "SeatFar/Tricks"}) {
            for (const char* part : {"Dialogue", "Dialogue/Guide", "Dialogue/TutorialNext"}) {
                if (!IsShown(part)) continue;
                EXPECT_FALSE(Scene::CanvasBounds(Find(part)).intersects(Scene::CanvasBounds(Find(seat))))
                    << part << " covers " << seat;
            }
        }
    });
    EXPECT_EQ(WaitingStep(), step);

    // My hand of cards glides to where the new shape lays it out, and the light around my clubs goes along: from the
    // ace to the four, whose index shows under the light's edge, and off the index of the ace of diamonds beside them.
    PlayUntilStep(31);
    WaitForPlayerStep();
    Advance(2);
    const auto card = [this](Suits suit, const char* rank) {
        return Scene::CanvasBounds(me.Card(offline::Card::GetCardId(suit, rank)));
    };
    ResizeThroughEveryShape({me.Card(offline::Card::GetCardId(Suits::CLUBS, "a"))}, "tutorial-bidding-cards-resized",
                            [&] {
                                const QRectF hole = Scene::CanvasBounds(Find("TutorialOverlay/TutorialHole"));
                                const QRectF four = card(Suits::CLUBS, "4"), ace = card(Suits::DIAMONDS, "a");
                                // A card prints its index within a quarter of its width from its left side.
                                EXPECT_GT(hole.right(), four.left() + four.width() / 4) << "the four's index";
                                EXPECT_LT(hole.right(), ace.left() + frameReach) << "the ace of diamonds' index";
                            });
    PlayUntilStep(33);
}

// While the others still bid, a player's count of tricks is yet to come: the light around the player the guide shows
// keeps to his photo and name, with no empty room beside them.
TEST_F(BatakTutorialJourney, TheLightAroundABidderKeepsToHisSeat) {
    OpenTutorial(GAME_TYPES::PAIRED);
    PlayUntilStep(18);
    WaitForPlayerStep();
    Advance(1);
    ASSERT_TRUE(IsShown("TutorialOverlay/TutorialHole"));
    EXPECT_FALSE(IsShown("SeatRight/Tricks"));
    const QRectF hole = Scene::CanvasBounds(Find("TutorialOverlay/TutorialHole"));
    const QRectF plate = Scene::CanvasBounds(Find("SeatRight/NamePlate"));
    EXPECT_NEAR(hole.left(), plate.left() - 6, 1) << "the light reaches in past the seat";
}

// While the player bids and names the trump, and where the guide holds up a picture over the table, he stands below
// his bubble, clear of the table's information, its scores and the players, as the lessons' layouts place him; where
// the screen is too narrow for that he stands beside it, still clear of them all.
struct EveryBiddingLesson : BatakTutorialJourney,
                            testing::WithParamInterface<std::pair<GAME_TYPES, std::vector<int>>> {};

TEST_P(EveryBiddingLesson, LeavesTheTableInformationAndThePlayersInSight) {
    const auto& [gameType, steps] = GetParam();
    OpenTutorial(gameType);
    for (const int step : steps) {
        PlayUntilStep(step - 1);
        WaitForPlayerStep();
        const QRectF guide = Scene::CanvasBounds(Find("Dialogue/Guide"));
        for (const char* header : {"TableInfo", "ScoreStrip"}) {
            if (!IsShown(header)) continue;
            EXPECT_FALSE(guide.intersects(Scene::CanvasBounds(Find(header)))) << header << " at step " << step;
        }
        for (const char* seat : {"SeatLeft/Photo", "SeatRight/Photo", "SeatFar/Photo"}) {
            if (!IsShown(seat)) continue;
            EXPECT_FALSE(guide.intersects(Scene::CanvasBounds(Find(seat)))) << seat << " at step " << step;
        }
        // The words speak of what the others bid: his bubble, its tail and the picture above it too, leave their
        // seats in sight, and the table's information with its scores and the choice of the cards to put away.
        for (const char* part : {"Dialogue", "Dialogue/TutorialNext", "Dialogue/BubbleTail", "DialoguePicture"}) {
            if (!IsShown(part)) continue;
            for (const char* thing : {"SeatFar/Photo", "SeatFar/NamePlate", "SeatFar/Bid", "SeatLeft/Bid",
                                      "SeatRight/Bid", "TableInfo", "ScoreStrip", "DigInPanel"}) {
                if (!IsShown(thing)) continue;
                EXPECT_FALSE(Scene::CanvasBounds(Find(part)).intersects(Scene::CanvasBounds(Find(thing))))
                    << part << " covers " << thing << " at step " << step;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Batak, EveryBiddingLesson,
                         testing::Values(std::pair(GAME_TYPES::SOLO, std::vector{10, 11, 22}),
                                         std::pair(GAME_TYPES::BIDDING, std::vector{8, 9, 21, 22, 41}),
                                         std::pair(GAME_TYPES::DISCARD, std::vector{8, 9, 19, 20, 38}),
                                         std::pair(GAME_TYPES::PAIRED, std::vector{7, 12, 13, 28, 29, 34, 41, 42})),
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

// The label that lists a trick's cards stands beside the seat that took it, and leaves in sight every card that I play
// from, mine and my partner's, with the hand that points at the next one: it is still up when that card is asked for.
TEST_F(BatakTutorialJourney, PairedTrickLabelsLeaveTheCardsToPlayInSight) {
    OpenTutorial(GAME_TYPES::PAIRED);
    const auto* paired = dynamic_cast<const batak::BatakGamePaired*>(&me.Game());
    ASSERT_TRUE(paired);
    int labelled = 0;
    PlayToTheEnd("tutorial-paired-label", [&] {
        if (!IsShown("PileInfo") || IsShown("GameResult/Won")) return;
        const int step = WaitingStep() + 1;
        const QRectF label = Scene::CanvasBounds(Find("PileInfo"));
        std::vector<const CardActor*> cards;
        for (const int id : me.Hand()) cards.push_back(me.Card(id));
        for (const CardActor* card : paired->OpenHandCards()) cards.push_back(card);
        for (const CardActor* card : cards) {
            EXPECT_FALSE(card && card->isVisible() && card->IsOnScreen() && label.intersects(Scene::CanvasBounds(card)))
                << "the trick's label covers card " << card->Id() << " at step " << step;
        }
        const auto* hand = IsShown("TutorialHand")
                               ? qobject_cast<const tutorials::PointingHand*>(Find("TutorialHand")->parentItem())
                               : nullptr;
        if (hand && hand->Target()) {
            EXPECT_FALSE(label.intersects(hand->TapBounds())) << "the trick's label covers the hand at step " << step;
        }
        // Nor does the guide stand on it.
        EXPECT_FALSE(IsShown("Dialogue/Guide") && label.intersects(Scene::CanvasBounds(Find("Dialogue/Guide"))))
            << "the guide covers the trick's label at step " << step;
        // Beside a seat: no further from its photo, name or count than a photo is wide.
        double nearest = std::numeric_limits<double>::max();
        for (const char* seat : {"SeatNear/Photo", "SeatNear/NamePlate", "SeatNear/Tricks", "SeatFar/Photo",
                                 "SeatFar/NamePlate", "SeatFar/Tricks"}) {
            if (!IsShown(seat)) continue;
            const QRectF photo = Scene::CanvasBounds(Find(seat));
            const double dx = std::max({0.0, photo.left() - label.right(), label.left() - photo.right()});
            const double dy = std::max({0.0, photo.top() - label.bottom(), label.top() - photo.bottom()});
            nearest = std::min(nearest, std::hypot(dx, dy));
        }
        EXPECT_LE(nearest, 80) << "the trick's label stands away from every seat at step " << step;
        ++labelled;
    });
    EXPECT_GE(labelled, 5);
}

// Where the guide speaks from below, over the player's own cards, his bubble rises to leave their corners in sight (the
// words are often about one of them), but not over the cards on the table.
TEST_F(BatakTutorialJourney, PairedBubblesBelowLeaveMyCardsCornersInSight) {
    OpenTutorial(GAME_TYPES::PAIRED);
    const std::set<int> mine{26, 36, 35, 13, 23, 0, 12, 10, 5, 4, 3, 39, 47};
    const auto coveredCorners = [&] {
        const QRectF bubble = Scene::CanvasBounds(Find("Dialogue"));
        int covered = 0;
        for (const int id : me.Hand()) {
            // The canvas counts upwards, so a card's corner is the top of its bounds.
            const QRectF card = Scene::CanvasBounds(me.Card(id));
            const QRectF corner(card.left(), card.bottom() - card.height() / 4, card.width() / 3, card.height() / 4);
            covered += mine.contains(id) && bubble.intersects(corner);
        }
        return covered;
    };
    const auto reachesATableCard = [&] {
        const QRectF bubble = Scene::CanvasBounds(Find("Dialogue")).adjusted(0, 0, 0, 6);
        return std::ranges::any_of(me.Game().GroundCards()->Items(), [&](const CardActor* card) {
            return card->isVisible() && bubble.intersects(Scene::CanvasBounds(card));
        });
    };
    for (const int step : {64, 73, 95, 111, 135, 154, 163, 219}) {
        PlayUntilStep(step - 1);
        WaitForPlayerStep();
        ASSERT_TRUE(IsShown("Dialogue")) << "step " << step;
        EXPECT_TRUE(coveredCorners() == 0 || reachesATableCard())
            << "the bubble hides " << coveredCorners() << " of my cards' corners at step " << step;
    }
    // Where the ace that the words are about is mine.
    EXPECT_EQ(coveredCorners(), 0);
}

// Where the guide speaks from above, over my partner's open hand, his bubble leaves the corners of its cards in sight:
// the words are about them, and they grow when they are the ones to play.
TEST_F(BatakTutorialJourney, PairedBubblesAboveLeaveMyPartnersCardsCornersInSight) {
    OpenTutorial(GAME_TYPES::PAIRED);
    const std::vector<int> partners{38, 37, 31, 25, 17, 15, 9, 6, 2, 51, 49, 44, 41};
    for (const int step : {90, 106, 117, 132, 171}) {
        PlayUntilStep(step - 1);
        WaitForPlayerStep();
        // Once the hand has grown, where it is the one to play.
        Advance(1);
        ASSERT_TRUE(IsShown("Dialogue")) << "step " << step;
        const QRectF bubble = Scene::CanvasBounds(Find("Dialogue"));
        for (const int id : partners) {
            const CardActor* card = me.Card(id);
            if (!card || !card->isVisible() || !card->IsOnScreen()) continue;
            // The canvas counts upwards, so a card's corner is the top of its bounds; the bubble may lie on its rim,
            // above the figures.
            const QRectF bounds = Scene::CanvasBounds(card);
            const QRectF corner(bounds.left(), bounds.bottom() - bounds.height() / 4, bounds.width() / 3,
                                bounds.height() / 4 - 8);
            EXPECT_FALSE(bubble.intersects(corner)) << "the bubble hides the corner of " << id << " at step " << step;
        }
    }
}

// Wherever the guide speaks during the hand, he and his bubble leave the side players in sight, with the tricks that
// they have taken, which are counted beside their photos from a moment after the bids, and the trick's cards on the
// table with the light around them; and he stands clear of the table's information and its scores, of the choosers'
// panels while they are open, of the sign that shows the trump, of my partner's open hand, also once it has grown to
// be played from, and of the corners of my own cards.
struct EveryBatakLesson : BatakTutorialJourney, testing::WithParamInterface<GAME_TYPES> {
    /// The corners of the cards in my hand that show, where their ranks and suits are, by card. The canvas counts
    /// upwards, so a card's corner is the top of its bounds.
    std::vector<std::pair<int, QRectF>> MyCardCorners() {
        std::vector<std::pair<int, QRectF>> corners;
        for (const int id : me.Hand()) {
            const CardActor* card = me.Card(id);
            if (!card || !card->isVisible() || !card->IsOnScreen()) continue;
            const QRectF bounds = Scene::CanvasBounds(card);
            corners.emplace_back(id, QRectF(bounds.left(), bounds.bottom() - bounds.height() / 4, bounds.width() / 3,
                                            bounds.height() / 4));
        }
        return corners;
    }
};

TEST_P(EveryBatakLesson, LeavesTheSidePlayersAndTheTableInformationInSight) {
    OpenTutorial(GetParam());
    int checked = 0;
    PlayToTheEnd({}, [&] {
        if (!IsShown("Dialogue") || IsShown("GameResult/Won")) return;
        Advance(settleSeconds);
        // My partner's open hand grows when it is the one to play, after the guide has been placed.
        const auto* paired = dynamic_cast<const batak::BatakGamePaired*>(&me.Game());
        if (paired && !paired->OpenHandCards().isEmpty()) Advance(1);
        const int step = WaitingStep() + 1;
        for (const char* part : {"Dialogue", "Dialogue/Guide"}) {
            if (!IsShown(part)) continue;
            for (const char* seat : {"SeatLeft/Photo", "SeatLeft/Tricks", "SeatRight/Photo", "SeatRight/Tricks"}) {
                if (!IsShown(seat)) continue;
                EXPECT_FALSE(Scene::CanvasBounds(Find(part)).intersects(Scene::CanvasBounds(Find(seat))))
                    << part << " covers " << seat << " at step " << step;
            }
        }
        // The player across stays in sight too, with the tricks that he has taken, at the paired table, where the
        // words speak of my partner, whose turn comes or whose open hand I play from, and where they speak of what he
        // played. Where the top of the table leaves no room beside him, they speak from over my own cards.
        const bool isAboutThePlayerAcross = paired || (GetParam() == GAME_TYPES::SOLO && step == 126);
        if (isAboutThePlayerAcross) {
            for (const char* part : {"Dialogue", "Dialogue/TutorialNext", "Dialogue/BubbleTail", "Dialogue/Guide"}) {
                if (!IsShown(part)) continue;
                for (const char* seat : {"SeatFar/Photo", "SeatFar/NamePlate", "SeatFar/Tricks"}) {
                    if (!IsShown(seat)) continue;
                    EXPECT_FALSE(Scene::CanvasBounds(Find(part)).intersects(Scene::CanvasBounds(Find(seat))))
                        << part << " covers " << seat << " at step " << step;
                }
            }
        }
        // Whatever the lesson, where the layout row puts the words near the top of the table, they and their guide
        // leave the face of the player across in sight.
        for (const char* part :
             {"Dialogue", "Dialogue/TutorialNext", "Dialogue/BubbleTail", "Dialogue/Guide", "DialoguePicture"}) {
            if (!IsShown(part) || !IsShown("SeatFar/Photo")) continue;
            EXPECT_FALSE(Scene::CanvasBounds(Find(part)).intersects(Scene::CanvasBounds(Find("SeatFar/Photo"))))
                << part << " covers SeatFar/Photo at step " << step;
        }
        // The words and the scores in the header stay in sight of each other.
        for (const char* part : {"Dialogue", "Dialogue/TutorialNext", "Dialogue/BubbleTail"}) {
            if (!IsShown(part)) continue;
            for (const char* header : {"TableInfo", "ScoreStrip"}) {
                if (!IsShown(header)) continue;
                EXPECT_FALSE(Scene::CanvasBounds(Find(part)).intersects(Scene::CanvasBounds(Find(header))))
                    << part << " covers " << header << " at step " << step;
            }
        }
        // The words speak of the trick: the bubble, its button, its tail and its picture each leave the cards on the
        // table whole, and the light that the step puts around what it shows, with its frame.
        QList<QRectF> trick;
        for (const CardActor* card : me.Game().GroundCards()->Items()) {
            if (card->isVisible()) trick.append(Scene::CanvasBounds(card));
        }
        if (IsShown("TutorialOverlay/TutorialHole"))
            trick.append(Scene::CanvasBounds(Find("TutorialOverlay/TutorialHole")));
        for (const char* part : {"Dialogue", "Dialogue/TutorialNext", "Dialogue/BubbleTail", "DialoguePicture"}) {
            if (!IsShown(part)) continue;
            const QRectF bounds = Scene::CanvasBounds(Find(part));
            EXPECT_TRUE(
                std::ranges::none_of(trick, [&bounds](const QRectF& thing) { return thing.intersects(bounds); }))
                << part << " covers the trick or its light at step " << step;
        }
        // Words that speak from over my cards leave their corners in sight, where their ranks and suits are.
        // The canvas counts upwards, so a card's corner is the top of its bounds.
        const QRectF bubble = Scene::CanvasBounds(Find("Dialogue"));
        for (const int id : me.Hand()) {
            const QRectF card = Scene::CanvasBounds(me.Card(id));
            const QRectF corner(card.left(), card.bottom() - card.height() / 4, card.width() / 3, card.height() / 4);
            EXPECT_FALSE(bubble.bottom() < card.bottom() && bubble.intersects(corner))
                << "the bubble over my cards hides the corner of " << id << " at step " << step;
        }
        // The hand that points at a card comes after the words: neither they nor the guide stand in its way, where it
        // rests, over its tap and once a first touch has raised the card, nor the guide on its card. The guide is a
        // round medallion in a square: a sliver of its corner over the glove's hides nothing.
        auto* hand = IsShown("TutorialHand")
                         ? qobject_cast<tutorials::PointingHand*>(Find("TutorialHand")->parentItem())
                         : nullptr;
        const QQuickItem* target = hand ? hand->Target() : nullptr;
        if (target && !Find("Dialogue")->isAncestorOf(target)) {
            Advance(1.5);
            const QRectF glove = hand->TapBounds();
            EXPECT_FALSE(Scene::CanvasBounds(Find("Dialogue")).intersects(glove))
                << "the bubble stands in the hand's way at step " << step;
            if (IsShown("Dialogue/Guide")) {
                const QRectF over = Scene::CanvasBounds(Find("Dialogue/Guide")).intersected(glove);
                EXPECT_TRUE(over.isEmpty() || std::min(over.width(), over.height()) < 8)
                    << "the guide stands in the hand's way at step " << step;
            }
            const auto* card = qobject_cast<const CardActor*>(target);
            EXPECT_FALSE(card && IsShown("Dialogue/Guide") &&
                         Scene::CanvasBounds(Find("Dialogue/Guide")).intersects(Scene::CanvasBounds(card)))
                << "the guide covers the card to play at step " << step;
        }
        if (!IsShown("Dialogue/Guide")) return;
        // Nor does he stand on a chooser's panel, its frame as well as its buttons.
        for (const char* thing : {"TableInfo", "ScoreStrip", "PileInfo", "SuitSelection/ChoicePanel",
                                  "BidSelection/ChoicePanel", "DigInPanel"}) {
            if (!IsShown(thing)) continue;
            EXPECT_FALSE(Scene::CanvasBounds(Find("Dialogue/Guide")).intersects(Scene::CanvasBounds(Find(thing))))
                << "the guide covers " << thing << " at step " << step;
        }
        // Nor of the sign that shows the trump, a disc. He is a round medallion, four fifths as wide as his picture and
        // a little below its middle, on a shelf across its foot: the corners of his picture may reach over the sign,
        // neither of those.
        if (IsShown("TrumpMedal")) {
            const QRectF guide = Scene::CanvasBounds(Find("Dialogue/Guide"));
            const QRectF sign = Scene::CanvasBounds(Find("TrumpMedal"));
            const QPointF centre = sign.center();
            // The canvas counts upwards: a rectangle's bottom is its upper edge.
            const QPointF medallion(guide.center().x(), guide.bottom() - 0.5125 * guide.height());
            const QRectF shelf(guide.left() + 0.15 * guide.width(), guide.bottom() - 0.97 * guide.height(),
                               0.7 * guide.width(), 0.1 * guide.height());
            const QPointF nearest(std::clamp(centre.x(), shelf.left(), shelf.right()),
                                  std::clamp(centre.y(), shelf.top(), shelf.bottom()));
            const double radius = sign.width() / 2;
            EXPECT_GE(std::hypot(medallion.x() - centre.x(), medallion.y() - centre.y()), radius + 0.4 * guide.width())
                << "the guide's medallion covers the trump's sign at step " << step;
            EXPECT_GE(std::hypot(nearest.x() - centre.x(), nearest.y() - centre.y()), radius)
                << "the guide's shelf covers the trump's sign at step " << step;
        }
        // Nor on the corners of my cards, where their ranks and suits are: his medallion and his shelf leave them in
        // sight, the corners of his picture may reach over them.
        {
            const QRectF guide = Scene::CanvasBounds(Find("Dialogue/Guide"));
            const QPointF medallion(guide.center().x(), guide.bottom() - 0.5125 * guide.height());
            const QRectF shelf(guide.left() + 0.15 * guide.width(), guide.bottom() - 0.97 * guide.height(),
                               0.7 * guide.width(), 0.1 * guide.height());
            for (const auto& [id, corner] : MyCardCorners()) {
                const QPointF nearest(std::clamp(medallion.x(), corner.left(), corner.right()),
                                      std::clamp(medallion.y(), corner.top(), corner.bottom()));
                EXPECT_FALSE(shelf.intersects(corner) ||
                             std::hypot(medallion.x() - nearest.x(), medallion.y() - nearest.y()) < 0.4 * guide.width())
                    << "the guide covers the corner of my " << id << " at step " << step;
            }
        }
        if (paired) {
            const QRectF guide = Scene::CanvasBounds(Find("Dialogue/Guide"));
            for (const CardActor* card : paired->OpenHandCards()) {
                EXPECT_FALSE(card->isVisible() && guide.intersects(Scene::CanvasBounds(card)))
                    << "the guide covers my partner's card " << card->Id() << " at step " << step;
            }
        }
        ++checked;
    });
    EXPECT_GT(checked, 10);
}

// The guide stands where the lesson's layout, the players and the choosers leave him room, often below his bubble, and
// its tail turns to him wherever that is, over the result too.
TEST_P(EveryBatakLesson, SpeaksFromTheGuide) {
    OpenTutorial(GetParam());
    int checked = 0;
    PlayToTheEnd({}, [&] {
        if (!IsShown("Dialogue/Guide")) return;
        Advance(settleSeconds);
        // My partner's open hand grows when it is the one to play, after the guide has been placed.
        const auto* paired = dynamic_cast<const batak::BatakGamePaired*>(&me.Game());
        if (paired && !paired->OpenHandCards().isEmpty()) Advance(1);
        ExpectTheTailAtTheGuide();
        ++checked;
    });
    EXPECT_GT(checked, 10);
}

TEST_P(EveryBatakLesson, PointsWithoutCoveringWords) {
    OpenTutorial(GetParam());
    const QString shots = "tutorial-hand-" + EnumName(GetParam()).toLower();
    PlayToTheEnd({}, [&] { ExpectTheHandOffTheWords(shots); });
}

// The hand that shows the way on leaves the players' faces in sight, since the words are often about the one beside
// it, and the corners of the cards that I play from, where their ranks and suits are.
TEST_P(EveryBatakLesson, PointsAtTheNextButtonOffFacesAndCardCorners) {
    OpenTutorial(GetParam());
    const QString shots = "tutorial-next-hand-" + EnumName(GetParam()).toLower();
    int pointed = 0;
    PlayToTheEnd({}, [&] {
        // Over the result the players' seats lie dimmed under it.
        if (!IsShown("Dialogue/TutorialNext") || IsShown("GameResult/Won")) return;
        // The hand comes to the button a moment after the words.
        Advance(2.5);
        const PointingHand* hand = TutorialTable::Hand();
        if (!hand || !IsShown("TutorialHand") || hand->Target() != Find("Dialogue/TutorialNext")) return;
        const int step = WaitingStep() + 1;
        const QRectF glove = hand->TapBounds();
        for (const char* seat : {"SeatNear/Photo", "SeatRight/Photo", "SeatFar/Photo", "SeatLeft/Photo"}) {
            EXPECT_FALSE(IsShown(seat) && glove.intersects(Scene::CanvasBounds(Find(seat))))
                << "the hand covers " << seat << " at step " << step;
        }
        for (const auto& [id, corner] : MyCardCorners()) {
            EXPECT_FALSE(glove.intersects(corner)) << "the hand covers the corner of " << id << " at step " << step;
        }
        if (IsShown("TrumpMedal")) {
            EXPECT_FALSE(glove.intersects(Scene::CanvasBounds(Find("TrumpMedal"))))
                << "the hand lies over the trump's sign at step " << step;
        }
        Screenshot(shots + "-step" + QString::number(step));
        ++pointed;
    });
    EXPECT_GE(pointed, 5);
}

// The hand that points at a card to play touches that card where a player would tap it: its fingertip on the card
// itself, not on a card that lies over it, and off the corners that tell the cards, the pointed card's own too; its
// glove leaves the trump's sign in sight.
TEST_P(EveryBatakLesson, PointsAtACardOffItsCornersAndTheTrumpSign) {
    OpenTutorial(GetParam());
    const QString shots = "tutorial-card-hand-" + EnumName(GetParam()).toLower();
    int pointed = 0;
    PlayToTheEnd({}, [&] {
        const PointingHand* hand = TutorialTable::Hand();
        if (!hand || !qobject_cast<const CardActor*>(hand->Target()) || !IsShown("TutorialHand")) return;
        Advance(0.5);
        const int step = WaitingStep() + 1;
        const QVector2D tip = Scene::CanvasPosition(hand);
        const QList<SceneNode*> hits = Pointer::HitsAt(Stage::Current().CanvasToScreen(tip));
        EXPECT_TRUE(!hits.isEmpty() && hits.first() == hand->Target())
            << "the fingertip rests on another card than the one to play at step " << step;
        const QRectF glove = hand->TapBounds();
        for (const auto& [id, corner] : MyCardCorners()) {
            EXPECT_FALSE(corner.contains(tip.toPointF()))
                << "the fingertip rests on the corner of " << id << " at step " << step;
        }
        if (IsShown("TrumpMedal")) {
            EXPECT_FALSE(glove.intersects(Scene::CanvasBounds(Find("TrumpMedal"))))
                << "the hand lies under the trump's sign at step " << step;
        }
        Screenshot(shots + "-step" + QString::number(step));
        ++pointed;
    });
    EXPECT_GE(pointed, 5);
}

// The hand on a bid leaves in sight what the words say while it points, as the bid just said against the player's
// ("the player on your right said 6": the "6" beside the 7) and the button that says the bid, and hides as few of the
// chooser's other numbers as it can: a number counts as hidden once the glove lies on any of its letters.
TEST_P(EveryBatakLesson, PointsAtABidOffWhatTheWordsSpeakOfAndAtMostOneOtherNumber) {
    OpenTutorial(GetParam());
    const QString shots = "tutorial-bid-words-hand-" + EnumName(GetParam()).toLower();
    int pointed = 0;
    PlayToTheEnd({}, [&] {
        const PointingHand* hand = TutorialTable::Hand();
        const QQuickItem* bid = hand ? hand->Target() : nullptr;
        if (!bid || !bid->objectName().startsWith("Bid") || !IsShown("TutorialHand") || !IsShown("Dialogue")) return;
        // The chooser fades in, and the words are weighed with the hand once it has.
        Advance(1);
        const int step = WaitingStep() + 1;
        const QRectF glove = hand->TapBounds();
        const QString words = Find("Dialogue/DialogueText")->property("text").toString();
        const auto lettersOf = [this](QQuickItem* button) {
            QList<std::pair<QString, QRectF>> letters;
            for (const QQuickItem* item : All<QQuickItem>(button)) {
                const QString text = item->property("text").toString().trimmed();
                if (item->inherits("QQuickText") && !text.isEmpty() && item->isVisible())
                    letters.append({text, Scene::CanvasBounds(item)});
            }
            return letters;
        };
        int hidden = 0;
        for (QQuickItem* other : FindAll("BidSelection/ChoicePanel")) {
            for (QQuickItem* item : All<QQuickItem>(other)) {
                static const QRegularExpression choice("^(Bid[0-9]+|Ok)$");
                if (item == bid || !choice.match(item->objectName()).hasMatch() || !Scene::IsActiveInScene(item))
                    continue;
                for (const auto& [text, letters] : lettersOf(item)) {
                    // A button's word as a word of the sentence, not the verb that may open it ("Bid higher").
                    const QString before = item->objectName() == "Ok" ? "[^\\p{L}\\d]" : "(^|[^\\d])";
                    const bool isSpokenOf = words.contains(
                        QRegularExpression(before + QRegularExpression::escape(text) + "($|[^\\p{L}\\d])"));
                    if (isSpokenOf) {
                        EXPECT_FALSE(glove.intersects(letters))
                            << "the hand on " << bid->objectName().toStdString() << " covers \"" << text.toStdString()
                            << "\", which the words speak of, at step " << step;
                    } else if (item->objectName() != "Ok" && glove.intersects(letters)) {
                        ++hidden;
                    }
                }
            }
        }
        EXPECT_LE(hidden, 1) << "the hand on " << bid->objectName().toStdString() << " covers " << hidden
                             << " other numbers at step " << step;
        Screenshot(shots + "-step" + QString::number(step));
        ++pointed;
    });
    EXPECT_GE(pointed, 1);
}

INSTANTIATE_TEST_SUITE_P(Batak, EveryBatakLesson,
                         testing::Values(GAME_TYPES::SOLO, GAME_TYPES::BIDDING, GAME_TYPES::DISCARD,
                                         GAME_TYPES::PAIRED),
                         [](const auto& info) { return EnumName(info.param).toStdString(); });

// Nothing in the lobby offers it, so the test opens its table.
TEST_F(BatakTutorialJourney, The358ScriptPlaysThroughAndCannotReportItself) {
    AllowLog("The 3-5-8 tutorial has no tutorial type");
    SignIn();
    lobby::MainMenuGamePlayBtn::PlayTutorial(GAME_TYPES::GAME358);
    WaitForMenu(Menus::GameTable);
    WaitFor([this] { return Tutorial() && Tutorial()->IsTutorialShowing(); }, "the tutorial to start");
    RecordTheHand();
    const auto expectATightBox = [this] {
        // The pot's share that rests at my seat leaves in sight every card on the felt: my hand's and the pile's.
        for (const QQuickItem* share : FindAll("PotShare")) {
            if (!share->isVisible()) continue;
            for (const CardActor* card : All<CardActor>()) {
                EXPECT_FALSE(card->isVisible() && Scene::CanvasBounds(share).intersects(Scene::CanvasBounds(card)))
                    << "the pot's share lies on " << card->Id() << " at step " << WaitingStep() + 1;
            }
        }
        if (!IsShown("Dialogue")) return;
        // The words on burying stand above the chooser's title, on its frame at most, and the guide beside the chooser
        // where the left player's name leaves him room, else beside that name and well off the chooser's cards.
        if (const QQuickItem* chooser = Find("DigInPanel")) {
            const int step = WaitingStep() + 1;
            const QRectF bubble = Scene::CanvasBounds(Find("Dialogue"));
            const QRectF panel = Scene::CanvasBounds(chooser);
            // The canvas counts upwards: a rectangle's top is its lower edge.
            EXPECT_GT(bubble.top(), panel.bottom() - 12) << "step " << step;
            const QRectF guide = Scene::CanvasBounds(Find("Guide"));
            const QRectF name = Scene::CanvasBounds(Find("SeatLeft/NamePlate"));
            if (panel.left() - name.right() >= guide.width() + 8) {
                EXPECT_FALSE(guide.intersects(panel)) << "step " << step;
            } else {
                EXPECT_LE(guide.left(), name.right() + 6) << "step " << step;
            }
            for (const QQuickItem* cell : FindAll("DigInCell")) {
                EXPECT_LT(guide.right() + 24, Scene::CanvasBounds(cell).left()) << "step " << step;
            }
        }
        // A box is no taller than its words need: one line of them takes the smallest.
        const QQuickItem* words = Find("Dialogue/DialogueText");
        if (words->implicitHeight() > 1.6 * words->property("fontSize").toDouble()) return;
        EXPECT_LE(Scene::CanvasBounds(Find("Dialogue")).height(), 75 * Dialogue::canvasUnitsPerScriptUnit + 0.5)
            << "step " << WaitingStep() + 1;
    };
    // The last two steps speak over the result.
    const int steps = Tutorial()->StepCount();
    PlayUntilStep(steps - 2, "tutorial-358", expectATightBox);
    WaitForPlayerStep();
    Screenshot("tutorial-358-step" + QString::number(steps - 1));
    ExpectTheRibbonInSight();
    Act();
    WaitForPlayerStep();
    ExpectTheRibbonInSight();
    PlayToTheEnd("tutorial-358");
    ExpectASoundHand(3, 16);
    EXPECT_TRUE(WasLogged("The 3-5-8 tutorial has no tutorial type"));
    EXPECT_TRUE(server.Received("tutorialfinish").empty());
}

}  // namespace
}  // namespace tessel::tutorials
