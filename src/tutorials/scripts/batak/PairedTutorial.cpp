/*
 * Queues the steps of the four-seat paired lesson in playing order: the deal, the auction,
 * thirteen tricks and the result. Small lambdas turn text numbers and a short trick notation into
 * the steps that the base classes supply. Cards, bids, pile notes and final scores are all typed
 * in and none is worked out from another, so a change to a hand has to be carried through the
 * tricks, the notes and the scores.
 */
#include "tutorials/scripts/batak/PairedTutorial.h"

#include "table/game/TurnBasedGame.h"
#include "tutorials/overlay/TutorialDialogueController.h"

namespace tessel::tutorials {
namespace {

using enum TUTORIAL_GIRL_POSE;
using Layout = GameTutorial::Layout;
constexpr auto BR = TUTORIAL_GIRL_PLACING::BOTTOM_RIGHT;
constexpr auto BL = TUTORIAL_GIRL_PLACING::BOTTOM_LEFT;

/// The script's dialogue layouts, from 1.
const Layout layouts[] = {
    {},
    {{0, 50}, {300, 75}, {70, 113}},
    {{0, 210}, {415, 50}, {80, 15}},
    {{0, 124}, {300, 75}, {60, 40}},
    {{0, 210}, {415, 50}, {110, -57}},
    {{0, 75}, {300, 75}, {70, 90}},
    {{0, 210}, {485, 50}, {145, -60}},
    {{0, 25}, {300, 75}, {110, 70}},
    {{0, 25}, {300, 75}, {75, 140}},
    {{0, 195}, {300, 75}, {75, -25}},
    {{0, 195}, {300, 75}, {5, 40.9f}, BL, {0.5f, 0.5f}},
    {{0, -90}, {300, 75}, {70, 70}},
    {{0, -90}, {300, 75}, {110, 70}},
    {{0, 195}, {300, 75}, {70, 70}},
    {{0, -100}, {300, 75}, {70, 70}, BL, {0.75f, 0.75f}},
    {{0, 195}, {300, 75}, {-10, 63}, BL, {0.75f, 0.75f}},
    {{0, -100}, {300, 75}, {70, 70}, BR},
    {{0, 195}, {300, 75}, {-50, -25}, BR},
    {{0, 195}, {300, 75}, {60, 70}},
    {{0, 25}, {300, 75}, {90, 140}},
    {{0, 195}, {300, 75}, {78, 70}},
    {{0, -90}, {300, 75}, {120, 70}},
    {{0, 195}, {300, 75}, {45.4f, 70}},
    {{-75, 0}, {300, 75}, {95, 33}},
    {{0, -90}, {300, 75}, {45.4f, 133.7f}},
    {{0, 25}, {300, 75}, {80, 8}},
    {{0, -90}, {300, 75}, {-30, 133}, BR},
    {{0, 195}, {425, 75}, {100, 70}},
};

// Appends an inline sprite tag to the rank, so Suit("4", "Clubs") gives a 4 followed by the sprite
// named Clubs.
QString Suit(const QString& rank, const char* suit) {
    return rank + QString("<sprite name=\"%1\">").arg(suit);
}

}  // namespace

void PairedTutorial::SetSequences() {
    // Builds the dialogue without queuing it: say(3, 3, true) pairs the text TUTORIAL.PAIRED.3
    // with layouts[3]. The layout has to stay within 1 to 27, as entry 0 is empty.
    const auto say = [](int n, int layout, bool next, Backdrop backdrop = Backdrop::OFF, Sprite image = {}) {
        return Says("TUTORIAL.PAIRED." + QString::number(n), layouts[layout], next, backdrop, image);
    };
    // Queues what say builds. Steps that need an image or another overlay change along with the
    // words call say inside a Do of their own.
    const auto talk = [this, say](int n, int layout, bool next, std::optional<TUTORIAL_GIRL_POSE> pose = {},
                                  Backdrop backdrop = Backdrop::OFF, bool waits = false,
                                  float before = 0) { Talk(say(n, layout, next, backdrop), waits, before, pose); };
    // Seats 1 and 3 are the player's side, and get no turn of their own.
    const auto trick = [this](const QString& cards) {
        // In "3 H5, 4 H7, 1 HA, 2 H2 > 1" the plays stand in order before the sign and the seat
        // that takes the trick after it. Without the sign no FinishTurn is queued and the trick
        // stays open, so a dialogue can come between two cards.
        const QStringList parts = cards.split('>');
        for (const QString& play : parts[0].split(',', Qt::SkipEmptyParts)) {
            const QStringList seatAndCard = play.split(' ', Qt::SkipEmptyParts);
            const int seat = seatAndCard.value(0).toInt();
            if (seat == 1 || seat == 3) {
                UserShouldPlayCard(seat, CardOf(seatAndCard.value(1)));
            } else {
                Plays(seat, seatAndCard.value(1));
            }
        }
        if (parts.size() > 1) FinishTurn(parts[1].trimmed().toInt());
    };
    // Panels count from 0 and seats from 1, so a trick won by seat 3 goes to panel 2. The text
    // runs from the winning card down.
    const auto pile = [this](int panel, const QString& text, float after, float shown = 3) {
        Do([this, panel, text, shown] { Overlay().SetPileInfo(panel, text, shown); }, false, 0, after);
    };

    BatakMainTutorial::SetSequences();
    // Ranks are listed by suit as spades, hearts, clubs, diamonds, thirteen cards to a hand. A
    // card named in a trick below has to be in the hand of the seat that plays it.
    const QList<HandText> hands{{"a,j,10", "a,j", "a,k,j,6,5,4", "a,9"},
                                {"9,7,5,3,2", "q,10,4,2", "9,2", "q,4"},
                                {"k,q,6", "k,5,3", "10,7,3", "k,j,6,3"},
                                {"8,4", "9,8,7,6", "q,8", "10,8,7,5,2"}};
    DealCards(hands);

    talk(0, 1, true, HANDS_TIED_FRONT, Backdrop::ON_SHOWN, true);
    // Places 0 and 2 get one flag value and 1 and 3 the other, which splits the table into its two
    // sides. The flags have 1.75 seconds before the next step closes them.
    Do(
        [this] {
            Overlay().CloseDialogue(true);
            Overlay().SetFlags({{0, false}, {2, false}, {1, true}, {3, true}});
        },
        false, 0, 1.75f);
    Do([this] { Overlay().CloseFlags(); }, false);
    Do(
        [this, say] {
            Overlay().SetTutorialGirlPose(SERVING_WITH_ONE_HAND);
            Overlay().SetDialogue(say(1, 1, true, Backdrop::ON_SHOWN, ImageToShow(0)));
        },
        true);
    Do(
        [this] {
            Overlay().SetDialogueControllerClickableStatus(false, false);
            Overlay().CloseDialogue(true);
        },
        false);
    talk(2, 2, false);
    AvailableBid(1, 8, false, {.says = true});
    CloseDialogue();
    SelectBid(1, 8, {{1, 8}});
    TurnStart(2);
    SelectBid(2, 9, {{1, 8}, {2, 9}});
    talk(3, 3, true, HANDS_TIED_FRONT, Backdrop::OFF_HIDDEN);
    ShowPlayer(1, true);
    CloseDialogue();
    TurnStart(3);
    SelectBid(3, 0, {{1, 8}, {2, 9}, {3, 0}});
    TurnStart(4);
    SelectBid(4, 0, {{1, 8}, {2, 9}, {3, 0}, {4, 0}});
    talk(4, 4, false, HAND_UP);
    AvailableBid(1, 10, false);
    Do(
        [this] {
            Overlay().SetDialogueControllerClickableStatus(true, false);
            Overlay().CloseDialogue(true);
        },
        false);
    SelectBid(1, 10, {{1, 10}, {2, 9}, {3, 0}, {4, 0}});
    TurnStart(2);
    // The earlier maps hold each seat's own bid; this last one gives both seats of a side one
    // number, 10 for seats 1 and 3, 2 for seats 2 and 4.
    SelectBid(2, 0, {{1, 10}, {2, 2}, {3, 10}, {4, 2}});
    Do(
        [this, say] {
            Overlay().SetTutorialGirlPose(HANDS_TIED_FRONT);
            Overlay().SetDialogue(say(5, 5, true, Backdrop::ON_SHOWN, ImageToShow(1)));
        },
        true);
    CloseDialogue();
    talk(6, 5, true, {}, Backdrop::ON_SHOWN, true);
    CloseDialogue();
    Do(
        [this, say] {
            Overlay().SetDialogueControllerClickableStatus(false, false);
            Overlay().SetTutorialGirlPose(SERVING_WITH_ONE_HAND);
            Overlay().SetDialogue(say(7, 6, false));
        },
        false);
    AvailableSuit(1, Suits::CLUBS);
    CloseDialogue();
    SelectSuit(1, Suits::CLUBS);
    OpenHand(3, DealOf(hands).getCardsByPlayerId(2));

    // Six of seat 3's thirteen cards. The ids are settled here, but the items are fetched inside
    // the step, once the hand has been opened.
    const std::vector<int> shown = CardsOf({"SK", "D6", "H3", "C3", "DJ", "D3"});
    Do(
        [this, say, shown] {
            Overlay().SetTutorialGirlPose(HANDS_TIED_FRONT);
            Overlay().SetDialogue(say(8, 7, true));
            QList<QQuickItem*> cards;
            for (const int id : shown) cards.append(Game().GetCard(id));
            Overlay().SetCutoutObjToRect(cards);
        },
        true, 1.5f);
    CloseDialogue();
    talk(9, 8, false);
    trick("1 HJ");
    TurnStart(2);
    talk(10, 9, true);
    ShowPlayer(1, true);
    CloseDialogue();
    // Seat 2's turn is queued piece by piece and not through trick, so that the words fit between
    // the start of the turn and its card.
    PlayCard(2, CardOf("HQ"));
    talk(11, 10, false, HAND_UP);
    trick("3 HK");
    TurnStart(4);
    talk(12, 11, true, {}, Backdrop::ON_HIDDEN);
    Do([this] { Overlay().SetCutoutObjToRect(GroundCards()); }, true);
    CloseDialogue();
    PlayCard(4, CardOf("H6"));
    FinishTurn(3);
    pile(2, "K>Q>J>6", 0);
    talk(13, 11, true, {}, Backdrop::OFF, false, 1);
    ShowPlayer(2, true);
    CloseDialogue();

    talk(14, 12, false, SERVING_WITH_ONE_HAND);
    // Seat 3 leads because it took the last trick, and play goes round past 4 to 1. Each later
    // trick opens with the last winner in the same way.
    trick("3 H5, 4 H7, 1 HA, 2 H2 > 1");
    pile(0, "A>7>5>2", 1);
    talk(15, 13, false, HAND_UP);
    trick("1 S10, 2 S2");
    talk(16, 14, false, HANDS_TIED_FRONT);
    trick("3 SQ, 4 S4 > 3");
    pile(2, "Q>10>4>2", 1);

    talk(17, 15, false);
    trick("3 C10, 4 CQ");
    talk(18, 16, true, HAND_UP, Backdrop::ON_SHOWN, true);
    CloseDialogue();
    trick("1 CA");
    talk(19, 17, true, {}, Backdrop::ON_SHOWN, true);
    CloseDialogue();
    trick("2 C2");
    talk(20, 18, true, SERVING_WITH_ONE_HAND, Backdrop::ON_HIDDEN, false, 0.5f);
    ShowGroundCards();
    CloseDialogue();
    FinishTurn(1);
    pile(0, "A>Q>10>2", 1);

    talk(21, 19, false, HANDS_TIED_FRONT);
    trick("1 CK");
    TurnStart(2);
    talk(22, 20, true, {}, Backdrop::ON_SHOWN, true);
    CloseDialogue();
    PlayCard(2, CardOf("C9"));
    talk(23, 21, false);
    trick("3 C7, 4 C8");
    talk(24, 22, true, SERVING_WITH_ONE_HAND, Backdrop::ON_HIDDEN, false, 0.5f);
    ShowGroundCards();
    CloseDialogue();
    FinishTurn(1);
    pile(0, "K>9>8>7", 1);

    talk(25, 23, false, HANDS_TIED_FRONT);
    trick("1 SJ, 2 S3");
    talk(26, 11, false, HAND_UP);
    trick("3 SK, 4 S8 > 3");
    pile(2, "K>J>8>3", 1);

    talk(27, 24, false);
    trick("3 H3, 4 H8");
    // Text 28 comes twice: first with next on and the cards of the trick in view, then with next
    // off, ahead of the card that seat 1 has to play.
    talk(28, 20, true, {}, Backdrop::OFF, false, 0.5f);
    ShowGroundCards();
    CloseDialogue();
    talk(28, 20, false);
    trick("1 C4, 2 H4");
    // Clubs are trump, so the 4 of clubs beats the 8, 4 and 3 of hearts. Its suit sign sets it
    // apart from the other 4 in the trick.
    pile(0, Suit("4", "Clubs") + ">8>4>3", 1);
    talk(29, 20, true, {}, Backdrop::ON_HIDDEN, false, 0.5f);
    ShowGroundCards();
    CloseDialogue();
    FinishTurn(1);

    talk(30, 25, false);
    trick("1 DA, 2 D4, 3 D3");
    talk(31, 20, true, {}, Backdrop::ON_SHOWN, true);
    CloseDialogue();
    trick("4 D2 > 1");
    pile(0, "A>4>3>2", 1);
    talk(32, 25, false);
    trick("1 D9, 2 DQ, 3 DK");
    talk(33, 20, false, {}, Backdrop::ON_HIDDEN, false, 0.5f);
    trick("4 D5 > 3");
    pile(2, "K>Q>9>5", 1);
    CloseDialogue();

    talk(34, 26, false, HAND_UP);
    trick("3 D6, 4 D10");
    talk(35, 20, false, HANDS_TIED_FRONT);
    trick("1 C5, 2 H10");
    talk(36, 20, true, {}, Backdrop::ON_HIDDEN, false, 0.5f);
    ShowGroundCards();
    CloseDialogue();
    FinishTurn(1);
    // The trick holds two tens, so each card shows its suit. The 10 of hearts ranks below the 6 of
    // diamonds, since it neither follows the diamond lead nor is a trump.
    pile(0,
         Suit("5", "Clubs") + ">" + Suit("10", "Diamonds") + ">" + Suit("6", "Diamonds") + ">" + Suit("10", "Hearts"),
         1);
    talk(37, 25, false);
    trick("1 SA, 2 S5, 3 S6, 4 H9 > 1");
    pile(0, "A>6>5>" + Suit("9", "Hearts"), 1);
    trick("1 CJ, 2 S7, 3 C3, 4 D7 > 1");
    pile(0, "J>3>" + Suit("7", "Spades") + ">" + Suit("7", "Diamonds"), 1);
    trick("1 C6, 2 S9, 3 DJ, 4 D8 > 1");
    // None of the other three cards is a club, so equals signs rank them alike. The note is shown
    // for 2 seconds and holds the queue just as long, before the result comes up.
    pile(0, Suit("6", "Clubs") + ">" + Suit("9", "Spades") + "=" + Suit("J", "Diamonds") + "=" + Suit("8", "Diamonds"),
         2, 2);

    // Seat 1 takes nine tricks and seat 3 four, which makes the 13 of their side. There is one
    // entry for each side, not for each seat.
    FinishGame(1, {{1, true, 13, 1, 13}, {2, false, -1, 2, -13}});
    Do(
        [this, say] {
            Overlay().SetDialogue(say(38, 27, true, Backdrop::ON_SHOWN));
            FrameResult(0, 0, 0, 0);
            BringOverlayToFront();
        },
        true);
    Do(
        [this, say] {
            Overlay().SetDialogue(say(39, 27, true, Backdrop::ON_SHOWN));
            FrameResult(1, 1, 1, 1);
        },
        true);
    CloseDialogue();
    Do(
        [this] {
            PointAtResultContinue();
            Overlay().SetDialogueControllerClickableStatus(false, false);
        },
        true);
    CloseDialogue();
}

}  // namespace tessel::tutorials
