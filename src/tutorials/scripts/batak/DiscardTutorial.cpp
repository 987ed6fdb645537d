/*
 * Scripts a three-seat hand in which the player wins the auction, names diamonds, exchanges four
 * cards and then plays sixteen tricks. SetSequences queues it all in order, and the cards in each
 * trick must fit the hands as they are after the exchange. Tricks are split into several Trick
 * calls where words have to appear over a card that is still on the table.
 */
#include "tutorials/scripts/batak/DiscardTutorial.h"

#include "net/ServerGameCmds.h"
#include "platform/system/Error.h"
#include "protocol/batak/BatakMessages.h"
#include "table/cards/CardActor.h"
#include "table/layouts/BatakInspectorElements.h"
#include "tutorials/overlay/TutorialDialogueController.h"

namespace tessel::tutorials {

void DiscardTutorial::SetSequences() {
    using enum TUTORIAL_GIRL_POSE;
    const auto key = [](int n) { return "TUTORIAL.DISCARD." + QString::number(n); };
    BatakMainTutorial::SetSequences();
    // Three hands of 16 cards use 48 of the 52. The four left out, DQ, HA, H10 and C10, are the
    // ones the player picks up later.
    DealCards({{"a,k,10", "k,q,9", "j,9,3,2", "a,k,9,8,6,4"},
               {"q,9,7,6,4,2", "j,7,6,5", "7,5,4", "j,10,2"},
               {"j,8,5,3", "8,4,3,2", "a,k,q,8,6", "7,5,3"}});

    Do(
        [this, key] {
            Overlay().SetDialogueControllerClickableStatus(false, false);
            Overlay().SetTutorialGirlPose(HANDS_TIED_FRONT);
            Overlay().SetDialogue(Says(key(0), A, true, Backdrop::ON_SHOWN));
        },
        true);
    Talk(Says(key(1), C, false), false);
    // The words speak of the button that says the bid, so it is kept in sight beside the hand on
    // 9.
    AvailableBid(1, 9, false, {.says = true});
    CloseDialogue();
    SelectBid(1, 9, {{1, 9}});
    TurnStart(2);
    SelectBid(2, 10, {{1, 9}, {2, 10}});
    TurnStart(3);
    SelectBid(3, 0, {{1, 9}, {2, 10}, {3, 0}});
    Talk(Says(key(2), C, false), false);
    // Seat 2's 10 is what the words refer to now, so that button is the one left visible.
    AvailableBid(1, 11, false, {.bids = {10}});
    Do(
        [this] {
            Overlay().CloseDialogue(true);
            Overlay().SetDialogueControllerClickableStatus(true, false);
        },
        false);
    SelectBid(1, 11, {{1, 11}, {2, 10}, {3, 0}});
    TurnStart(2);
    SelectBid(2, 0, {{1, 11}, {2, 2}, {3, 2}});

    Talk(Says(key(3), D, true), false, 0.5f);
    ShowPlayer(1, true);
    ShowPlayer(3, true);
    Talk(Says(key(4), A, true), false, 0.5f);
    CutOutCards({"DA", "D6"}, true);
    CloseDialogue();
    AvailableSuit(1, Suits::DIAMONDS);
    CloseDialogue();
    SelectSuit(1, Suits::DIAMONDS);

    Talk(Says(key(5), C, false), false, 1);
    // Shared by the offer and the exchange below, so the cards asked for and the cards put away
    // cannot differ.
    const std::vector<int> buried = CardsOf({"S10", "H9", "C3", "C2"});
    AddCommand(ServerGameCmds::AVAILABLE_MOVES,
               std::make_shared<batak::AvailableMovesViewModel>(1, std::vector<int>{}, std::vector<int>{},
                                                                std::vector<Suits>{}, buried),
               {.needUserInteraction = true});
    // The first list holds the cards taken in and the second those put away. The player still has
    // 16: two spades, four hearts, three clubs and seven diamonds.
    AddCommand(ServerGameCmds::DIG_IN_CARDS,
               std::make_shared<batak::DigInCardsViewModel>(1, CardsOf({"DQ", "HA", "H10", "C10"}), buried));
    // Calls Do directly because Talk has no parameter for the fourth argument, 3.1 here.
    Do([this, key] { Overlay().SetDialogue(Says(key(6), C, false)); }, false, 0, 3.1f);
    CloseDialogue();

    Trick("1 CJ, 2 C4");
    // Queues one waiting step that shows the words and cuts out the named card, then closes the
    // dialogue. It has to be called while the trick is still open, after the card is played, or
    // the step throws.
    const auto remark = [this, key](int n, const QString& card) {
        const int id = CardOf(card);
        Do(
            [this, key, n, id] {
                Overlay().SetDialogue(Says(key(n), M, true));
                for (QQuickItem* item : GroundCards()) {
                    // Returning from the lambda here is what skips the throw after the loop.
                    if (static_cast<CardActor*>(item)->Id() == id) return Overlay().SetCutoutObjToRect({item});
                }
                throw Error("The card is not on the table");
            },
            true, 0.5f);
        CloseDialogue();
    };
    remark(7, "C4");
    Trick("3 CA > 3");
    Trick("3 CK, 1 C9, 2 C5 > 3");
    Trick("3 CQ, 1 C10, 2 C7 > 3");
    // Seat 3 won the last trick and leads again. The player's three clubs, J, 9 and 10, are used
    // up by now, so the answer to C8 is a trump.
    Trick("3 C8");
    remark(8, "C8");
    // Stands alone so that the first-trump command runs between DQ and seat 2's card.
    Trick("1 DQ");
    // The first trump of the hand.
    AddCommand(ServerGameCmds::FIRST_SPADE, std::make_shared<batak::FirstSpadeViewModel>(),
               {.waitTimeBefore = 0.66f, .waitTimeAfter = 1.5f});
    Trick("2 D2 > 1");
    Trick("1 DA, 2 D10, 3 D3 > 1");
    Trick("1 DK, 2 DJ, 3 D5 > 1");
    // Seat 2 has already played its three diamonds, 2, 10 and J, so S2 is a discard, and the trick
    // waits open for the remark on it.
    Trick("1 D9, 2 S2");
    remark(9, "S2");
    Trick("3 D7 > 1");
    Trick("1 D8, 2 S4, 3 S3 > 1");
    Trick("1 D6, 2 H5, 3 S5 > 1");
    Trick("1 D4, 2 S6, 3 H2 > 1");
    // These words do not wait, so they are still up when the player is asked for HA, one of the
    // cards taken in by the exchange.
    Talk(Says(key(10), M, false), false, 0.5f);
    Trick("1 HA");
    CloseDialogue();
    Trick("2 H6, 3 H3 > 1");
    Trick("1 HK, 2 H7, 3 H4 > 1");
    Trick("1 HQ, 2 HJ, 3 H8 > 1");
    Trick("1 H10, 2 S7, 3 C6 > 1");
    Trick("1 SA, 2 S9, 3 S8 > 1");
    Trick("1 SK, 2 SQ, 3 SJ > 1");

    FinishGame(1, {{1, true, 13, 1, 13}, {2, false, -1, 2, 3}, {3, false, -1, 3, -11}});
    Do(
        [this, key] {
            Overlay().SetDialogue(Says(key(11), N, true));
            FrameResult(0, 0, 0, 0);
            // Raised once, in the first step over the result screen; the next step only changes
            // the words and the frame.
            BringOverlayToFront();
        },
        true);
    Do(
        [this, key] {
            Overlay().SetDialogue(Says(key(12), G, true, Backdrop::ON_SHOWN));
            FrameResult(1, 0, 1, 1);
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
