/*
 * Scripts one complete 3-5-8 hand with fixed cards, from the deal through the choice of suit, the
 * exchange and sixteen tricks to the result. Local helpers pair numbered texts with table moves,
 * and the steps take effect in the order they are added. Work that needs items on the screen sits
 * in callbacks, which look those items up when their step runs. The deal, the exchange, the tricks
 * and the final scores describe the same hand, so a card changed in one place must be changed in
 * the others.
 */
#include "tutorials/scripts/batak/BatakGame358Tutorial.h"

#include "app/localization/Localization.h"
#include "net/ServerGameCmds.h"
#include "platform/system/Error.h"
#include "protocol/batak/BatakMessages.h"
#include "protocol/table/TableMessages.h"
#include "table/cards/CardActor.h"
#include "table/layouts/BatakInspectorElements.h"
#include "tutorials/overlay/TutorialDialogueController.h"

namespace tessel::tutorials {
namespace {

/// About as many letters as a line of the lesson's boxes holds.
constexpr qsizetype lineLength = 42;

}  // namespace

TUTORIAL_TYPES BatakGame358Tutorial::TutorialType() const {
    throw Error("The 3-5-8 tutorial has no tutorial type");
}

void BatakGame358Tutorial::SetSequences() {
    // The box is as tall as its words need, for one line, two, or more.
    const auto boxFor = [](const QString& key) {
        const qsizetype length = Localization::GetText(key).size();
        // Measured on the translated text, so the height can differ by language: 42 letters give
        // 75, 43 to 84 give 85, and 85 or more give 105.
        return Layout{{0, 120}, {300, length <= lineLength ? 75.0f : length <= 2 * lineLength ? 85.0f : 105.0f}, {}};
    };
    const auto say = [this, boxFor](int n, bool waits) {
        const QString key = "TUTORIAL.BATAKGAME358." + QString::number(n);
        Talk(Says(key, boxFor(key), true), waits);
    };
    // The closing step also ends the words before it, so callers use say(n, false) and add no
    // close of their own.
    const auto cutOutTable = [this](const QStringList& cards) {
        const std::vector<int> ids = CardsOf(cards);
        Do(
            [this, ids] {
                QList<QQuickItem*> shown;
                for (QQuickItem* item : GroundCards()) {
                    if (std::ranges::count(ids, static_cast<CardActor*>(item)->Id())) shown.append(item);
                }
                // Two named cards need two items found; a smaller hole would leave the words
                // speaking of a card that is not lit.
                if (shown.size() != qsizetype(ids.size())) throw Error("A card is not on the table");
                // Drawn above its neighbours, so that the whole card shows in the hole.
                for (QQuickItem* item : shown) item->setZ(item->z() + 1);
                // Must follow the raising: the overlay draws the hole's side back from a neighbour
                // that lies over a card's edge.
                Overlay().SetCutoutObjToRect(shown);
            },
            true);
        CloseDialogue();
    };
    // The player's cards come without a turn of their own.
    const auto trick = [this](const QString& cards) {
        // "3 CA, 1 CQ, 2 C5 > 3" reads as seat and card in order of play, then the seat that takes
        // the trick. Without ">" the trick stays open, so that texts can come between its cards
        // until a later call finishes it.
        const QStringList parts = cards.split('>');
        for (const QString& play : parts[0].split(',', Qt::SkipEmptyParts)) {
            const QStringList seatAndCard = play.split(' ', Qt::SkipEmptyParts);
            const int seat = seatAndCard.value(0).toInt();
            if (seat == 1) {
                UserShouldPlayCard(1, CardOf(seatAndCard.value(1)));
            } else {
                Plays(seat, seatAndCard.value(1));
            }
        }
        if (parts.size() > 1) FinishTurn(parts[1].trimmed().toInt());
    };
    const auto explain = [this, say](int n) {
        say(n, true);
        CloseDialogue();
    };

    BatakMainTutorial::SetSequences();
    // One row for each player, with suits in the order spades, hearts, clubs, diamonds. Each gets
    // 16 cards, 48 in all; the four left over come with the exchange.
    DealCards({{"a,10,k", "9,q,k", "2,3,9,j", "a,4,6,8,9,k"},
               {"2,4,6,7,9,q", "5,6,7,j", "4,5,7", "2,10,j"},
               {"3,5,8,j", "2,3,4,8", "a,6,8,10,k", "3,5,7"}});

    say(0, true);
    say(1, false);
    ShowPlayer(0, true);
    ShowPlayer(1, true);
    ShowPlayer(3, true);
    CloseDialogue();
    say(2, true);
    say(3, true);
    say(4, false);
    ShowPlayer(0, true);
    say(5, true);
    CloseDialogue();
    say(6, true);
    say(7, false);
    CutOutCards({"DA", "D4"}, true);
    CloseDialogue();
    Do(
        [this] {
            Overlay().SetHand(
                Require(BatakInspectorElements().SuitBtns().value(int(Suits::DIAMONDS)), "The suit's button"),
                HandPosition::BOTTOM);
        },
        false);
    AvailableSuit(1, Suits::DIAMONDS);
    CloseDialogue();
    SelectSuit(1, Suits::DIAMONDS);

    say(8, true);
    say(9, false);
    const std::vector<int> buried = CardsOf({"C2", "C3", "H9", "S10"});
    AddCommand(ServerGameCmds::AVAILABLE_MOVES,
               std::make_shared<batak::AvailableMovesViewModel>(1, std::vector<int>{}, std::vector<int>{},
                                                                std::vector<Suits>{}, buried),
               {.needUserInteraction = true});
    // The four cards missing from the deal replace the four buried ones, so the hand stays at 16
    // and seat 1 can play CQ, DQ, HA and H10 later.
    AddCommand(ServerGameCmds::DIG_IN_CARDS,
               std::make_shared<batak::DigInCardsViewModel>(1, CardsOf({"CQ", "HA", "H10", "DQ"}), buried));
    Do([this,
        boxFor] { Overlay().SetDialogue(Says("TUTORIAL.BATAKGAME358.10", boxFor("TUTORIAL.BATAKGAME358.10"), true)); },
       false, 0, 3);
    say(11, true);
    say(12, false);

    trick("1 CJ, 2 C4");
    say(13, false);
    cutOutTable({"C4"});
    trick("3 CK");
    say(14, false);
    cutOutTable({"CK"});
    FinishTurn(3);
    explain(15);
    trick("3 CA, 1 CQ, 2 C5 > 3");
    explain(16);
    trick("3 C10");
    say(17, false);
    trick("1 C9, 2 C7 > 3");
    trick("3 C8");
    say(18, false);
    // Seat 1 has played its last club by now, so DQ, of the suit selected earlier, takes the trick
    // led with C8.
    trick("1 DQ, 2 D2 > 1");
    trick("1 DA, 2 D10, 3 D3");
    say(19, false);
    cutOutTable({"DA"});
    FinishTurn(1);
    trick("1 DK, 2 DJ, 3 D5 > 1");
    explain(20);
    trick("1 D9, 2 S2");
    say(21, false);
    cutOutTable({"D9", "S2"});
    trick("3 D7 > 1");
    trick("1 D8, 2 S4, 3 S3");
    explain(22);
    FinishTurn(1);
    trick("1 D6, 2 H5, 3 S5 > 1");
    const char* rest[] = {"1 D4, 2 S6, 3 H2 > 1", "1 HA, 2 H6, 3 H3 > 1",  "1 HK, 2 H7, 3 H4 > 1",
                          "1 HQ, 2 HJ, 3 H8 > 1", "1 H10, 2 S7, 3 C6 > 1", "1 SA, 2 S9, 3 S8 > 1",
                          "1 SK, 2 SQ, 3 SJ > 1"};
    // Texts 23 to 29 each introduce one of the seven tricks, and the closing texts go on from 30;
    // another trick would shift both the bound and those numbers.
    for (int i = 0; i < 7; ++i) {
        explain(23 + i);
        trick(rest[i]);
    }

    AddCommand(ServerGameCmds::BREAK_POT, std::make_shared<BreakPotViewModel>(1), {.waitTimeAfter = 1});
    for (int n = 30; n <= 33; ++n) say(n, true);
    CloseDialogue();
    // The last number in each row matches the tricks scripted above: 13, 0 and 3, which add up to
    // 16.
    FinishGame(1, {{1, true, 16, 1, 13}, {2, false, -1, 3, 0}, {3, false, -1, 2, 3}});
    // Above the result, which the lower boxes of the hand would hide, and with the guide left of its ribbon.
    const Layout resultBox{{-15, 180}, {300, 75}, {}};
    // Comes after the game is finished, so that the overlay is raised over a result that is
    // already there.
    Do(
        [this, resultBox] {
            Overlay().SetDialogue(Says("TUTORIAL.BATAKGAME358.34", resultBox, true));
            BringOverlayToFront();
        },
        true);
    Talk(Says("TUTORIAL.BATAKGAME358.35", resultBox, true), true);
}

}  // namespace tessel::tutorials
