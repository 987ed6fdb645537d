/*
 * Queues the solo lesson step by step: the deal, the auction, thirteen tricks with talk between
 * some of them, and a result explained in three framed parts. A Trick string lists seat and card
 * in playing order, then the seat that takes the trick; where that last part is left out, the
 * trick stays open for a dialogue and a later string completes it.
 */
#include "tutorials/scripts/batak/SoloTutorial.h"

#include "tutorials/overlay/TutorialDialogueController.h"

namespace tessel::tutorials {

void SoloTutorial::SetSequences() {
    using enum TUTORIAL_GIRL_POSE;
    const auto key = [](int n) { return "TUTORIAL.SOLO." + QString::number(n); };
    BatakMainTutorial::SetSequences();
    // Ranks are listed by suit as spades, hearts, clubs, diamonds, and the plays below have to
    // draw on these hands.
    DealCards({{"a,k,q,j,10,8", "a,k,9", "10,8", "j,7"},
               {"7,2", "q,j,8,3", "7,6,4", "q,10,9,5"},
               {"9,5", "10,6,4", "a,k,q,9,3,2", "a,k"},
               {"6,4,3", "7,5,2", "j,5", "8,6,4,3,2"}});

    Do(
        [this, key] {
            Overlay().SetDialogueControllerClickableStatus(false, false);
            Overlay().SetTutorialGirlPose(HANDS_TIED_FRONT);
            Overlay().SetDialogue(Says(key(0), A, true, Backdrop::ON_SHOWN));
        },
        true);
    Talk(Says(key(1), B, true), true, 0, SERVING_WITH_ONE_HAND);
    Talk(Says(key(2), B, true), true);
    Talk(Says(key(3), C, false), false);
    AvailableBid(1, 7, false, {.says = true});
    CloseDialogue();
    SelectBid(1, 7, {{1, 7}});
    TurnStart(2);
    SelectBid(2, 1, {{1, 7}, {2, 1}});
    TurnStart(3);
    SelectBid(3, 1, {{1, 7}, {2, 1}, {3, 1}});
    TurnStart(4);
    SelectBid(4, 1, {{1, 7}, {2, 1}, {3, 1}, {4, 1}});

    Talk(Says(key(4), D, true), true, 0.5f, HANDS_TIED_FRONT);
    CutOutCards({"SA", "S10"}, false);
    Do([this, key] { Overlay().SetDialogue(Says(key(5), B, true, Backdrop::OFF, ImageToShow(1))); }, true);
    CloseDialogue();
    Talk(Says(key(6), B, true), true, 0, HANDS_TIED_FRONT);

    TurnStart(1);
    Talk(Says(key(7), E, false), false);
    UserShouldPlayCard(1, CardOf("HA"));
    CloseDialogue();
    Plays(2, "H3");
    CutOutTableCard("H3", false, 0.5f);
    Talk(Says(key(8), F, true), true);
    Talk(Says(key(9), F, true), true);
    CloseDialogue();
    Trick("3 H4, 4 H2 > 1");
    Trick("1 HK, 2 H8, 3 H6, 4 H5 > 1");
    Trick("1 H9, 2 HJ, 3 H10, 4 H7 > 2");
    Trick("2 DQ, 3 DA, 4 D2, 1 D7 > 3");
    Trick("3 DK, 4 D3, 1 DJ, 2 D5 > 3");
    Trick("3 CA, 4 C5, 1 C8, 2 C4 > 3");
    ShowPlayer(2, false);
    Talk(Says(key(10), A, true, Backdrop::ON_HIDDEN), true);
    CloseDialogue();
    Trick("3 CK, 4 CJ, 1 C10, 2 C6 > 3");
    ShowPlayer(2, false);
    Talk(Says(key(11), A, true, Backdrop::ON_HIDDEN), true);
    CloseDialogue();
    // Seat 4 has already played both of its clubs, the 5 and the jack, so it can trump with S3.
    // Seat 1 is out of clubs too and takes the trick with SA.
    Trick("3 CQ, 4 S3");
    CutOutTableCard("S3", false, 0.5f);
    Talk(Says(key(12), F, true), true);
    CloseDialogue();
    Trick("1 SA, 2 C7 > 1");
    Trick("1 SK, 2 S2, 3 S5, 4 S4 > 1");
    Trick("1 SQ, 2 S7, 3 S9, 4 S6 > 1");
    Trick("1 SJ, 2 D9");
    // The trick holds just SJ and D9 when this step asks for the ground cards; the last two plays
    // are queued after the dialogue.
    Do([this] { Overlay().SetCutoutObjToRect(GroundCards()); }, false, 0.5f);
    Talk(Says(key(13), F, true), true);
    CloseDialogue();
    Trick("3 C2, 4 D4 > 1");
    Trick("1 S10, 2 D10, 3 C3, 4 D6 > 1");
    Trick("1 S8, 2 HQ, 3 C9, 4 D8 > 1");

    // Seat 1 takes eight tricks, two with hearts and six with spades, against its bid of 7. The
    // figures are typed in and not counted, so they have to change together with the tricks.
    FinishGame(1, {{1, true, 7, 1, 71}, {2, false, -1, 2, 10}, {3, false, -1, 3, -10}, {4, false, -1, 4, -10}});
    Do(
        [this, key] {
            FrameResult(0, 0, 0, 0);
            Overlay().SetDialogue(Says(key(14), G, true));
            BringOverlayToFront();
        },
        true, 1);
    Do(
        [this, key] {
            Overlay().SetDialogue(Says(key(15), G, true));
            FrameResult(1, 0, 1, 1);
        },
        true);
    Do(
        [this, key] {
            Overlay().SetDialogue(Says(key(16), G, false));
            FrameResult(2, 0, 1, 1);
        },
        false);
    Do(
        [this] {
            PointAtResultContinue();
            Overlay().SetDialogueControllerClickableStatus(false, false);
        },
        true);
    CloseDialogue();
}

}  // namespace tessel::tutorials
