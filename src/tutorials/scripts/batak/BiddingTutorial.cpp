/*
 * Scripts a whole four-seat hand with an auction, from the deal to the result screen. SetSequences
 * queues the bids, the choice of clubs, thirteen tricks and the final scores, with words and
 * cutouts between them. The cards played must agree with the hands dealt at the top, and the
 * winner written after a trick must lead the next one, since the helpers do not check either.
 */
#include "tutorials/scripts/batak/BiddingTutorial.h"

#include "net/ServerGameCmds.h"
#include "protocol/batak/BatakMessages.h"
#include "tutorials/overlay/TutorialDialogueController.h"

namespace tessel::tutorials {
void BiddingTutorial::SetSequences() {
    using enum TUTORIAL_GIRL_POSE;
    // Builds the text keys, so key(4) is "TUTORIAL.BIDDING.4". The lambdas below capture it by
    // value because they run after this method has returned.
    const auto key = [](int n) { return "TUTORIAL.BIDDING." + QString::number(n); };
    BatakMainTutorial::SetSequences();
    // Four hands of 13 cards make up the full deck. Only the first is sent, but the others show
    // which cards seats 2 to 4 may play below.
    DealCards({{"a,j,10", "q,j", "a,k,q,10,7,4", "a,9"},
               {"k,5,3,2", "a,10,4,2", "9", "q,j,5,4"},
               {"9,7,6", "7,5,3", "6,5,3,2", "10,6,3"},
               {"q,8,4", "k,9,8,6", "j,8", "k,8,7,2"}});

    Do(
        [this, key] {
            Overlay().SetDialogueControllerClickableStatus(false, false);
            Overlay().SetTutorialGirlPose(HANDS_TIED_FRONT);
            Overlay().SetDialogue(Says(key(0), A, true, Backdrop::ON_SHOWN));
        },
        true);
    Talk(Says(key(1), C, false), false);
    // The words speak of the button that says the bid, so the hand pointing at 5 must leave it in
    // sight.
    AvailableBid(1, 5, false, {.says = true});
    CloseDialogue();
    SelectBid(1, 5, {{1, 5}});
    TurnStart(2);
    SelectBid(2, 6, {{1, 5}, {2, 6}});
    TurnStart(3);
    SelectBid(3, 0, {{1, 5}, {2, 6}, {3, 0}});
    TurnStart(4);
    SelectBid(4, 0, {{1, 5}, {2, 6}, {3, 0}, {4, 0}});
    Talk(Says(key(2), C, false), false);
    // Here the words refer to seat 2's bid of 6, which stays in sight while the hand points at 7.
    AvailableBid(1, 7, false, {.bids = {6}});
    Do(
        [this] {
            Overlay().CloseDialogue(true);
            // AvailableBid ends with this status off, so it is switched back on before the script
            // goes on.
            Overlay().SetDialogueControllerClickableStatus(true, false);
        },
        false);
    SelectBid(1, 7, {{1, 7}, {2, 6}, {3, 0}, {4, 0}});
    TurnStart(2);
    SelectBid(2, 0, {{1, 7}, {2, 1}, {3, 1}, {4, 1}});

    Talk(Says(key(3), D, true), false, 0.5f);
    ShowPlayer(1, true);
    ShowPlayer(2, true);
    ShowPlayer(3, true);
    Do(
        [this, key] {
            Overlay().SetDialogueControllerClickableStatus(false, false);
            Overlay().SetDialogue(Says(key(4), A, true));
        },
        false, 0.5f);
    // The words before it do not wait, but this step does, so text and cutout appear together for
    // one pause.
    CutOutCards({"CA", "C7"}, true);
    CloseDialogue();
    AvailableSuit(1, Suits::CLUBS);
    CloseDialogue();
    SelectSuit(1, Suits::CLUBS);
    Do([this, key] { Overlay().SetDialogue(Says(key(5), A, true, Backdrop::OFF, ImageToShow(1))); }, false, 1.25f);
    CutOutCards({"CA", "C7"}, true);
    CloseDialogue();

    Talk(Says(key(6), E, false), false);
    UserShouldPlayCard(1, CardOf("DA"));
    // Played apart from the rest of the trick so that D4 can be cut out while it lies on the
    // table; the next Trick call adds seats 3 and 4.
    Plays(2, "D4");
    CutOutTableCard("D4", false, 0.5f);
    Talk(Says(key(7), F, true), true);
    CloseDialogue();
    Trick("3 D3, 4 D2 > 1");
    TurnStart(1);
    Talk(Says(key(8), H, false), false);
    UserShouldPlayCard(1, CardOf("D9"));
    CloseDialogue();
    Trick("2 DQ, 3 D6, 4 DK > 4");
    Plays(4, "H8");
    TurnStart(1);
    Talk(Says(key(9), H, false), false);
    UserShouldPlayCard(1, CardOf("HJ"));
    CloseDialogue();
    Trick("2 HA, 3 H3 > 2");
    Trick("2 H10, 3 H5, 4 HK, 1 HQ > 4");
    Plays(4, "H9");
    TurnStart(1);
    Talk(Says(key(10), I, false), false);
    // Seat 4 led H9 and the player's two hearts, J and Q, are gone, so the lowest club wins the
    // trick as a trump.
    UserShouldPlayCard(1, CardOf("C4"));
    CloseDialogue();
    // The first trump of the hand.
    AddCommand(ServerGameCmds::FIRST_SPADE, std::make_shared<batak::FirstSpadeViewModel>(),
               {.waitTimeBefore = 0.66f, .waitTimeAfter = 1.5f});
    Trick("2 H2, 3 H7 > 1");
    TurnStart(1);
    Talk(Says(key(11), I, false), false);
    UserShouldPlayCard(1, CardOf("CA"));
    CloseDialogue();
    Trick("2 C9, 3 C2, 4 C8 > 1");
    Trick("1 CK, 2 S2, 3 C3, 4 CJ > 1");
    Trick("1 CQ, 2 H4, 3 C5, 4 H6 > 1");
    // Left open without a winner: seat 2's one club, the 9, is gone, and its S3 is pointed out
    // before seats 3 and 4 play.
    Trick("1 C10, 2 S3");
    CutOutTableCard("S3", false, 0.5f);
    Talk(Says(key(12), J, true), true);
    CloseDialogue();
    Trick("3 C6, 4 S4 > 1");
    TurnStart(1);
    Talk(Says(key(13), K, false), false);
    UserShouldPlayCard(1, CardOf("C7"));
    CloseDialogue();
    Trick("2 D5, 3 S6, 4 D7 > 1");
    TurnStart(1);
    Talk(Says(key(14), L, false), false);
    UserShouldPlayCard(1, CardOf("SA"));
    CloseDialogue();
    Trick("2 S5, 3 S7, 4 S8 > 1");
    Trick("1 S10, 2 SK, 3 S9, 4 SQ > 2");
    // Seat 2 won the trick before and leads, so the player's last card comes fourth.
    Trick("2 DJ, 3 D10, 4 D8, 1 SJ > 2");

    // The scores follow the tricks above: seat 1 took 8 against a bid of 7, seat 2 took 3 and seat
    // 4 took 2. Seat 3 took none and gets -7.
    FinishGame(1, {{1, true, 8, 1, 8}, {2, false, -1, 2, 3}, {3, false, -1, 4, -7}, {4, false, -1, 3, 2}});
    Do(
        [this, key] {
            Overlay().SetDialogue(Says(key(15), G, true));
            FrameResult(0, 0, 0, 0);
            // Done in the first step after the game ends, so that the words and the frame lie
            // above the result screen.
            BringOverlayToFront();
        },
        true);
    Do(
        [this, key] {
            Overlay().SetDialogue(Says(key(16), G, true, Backdrop::ON_SHOWN));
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
