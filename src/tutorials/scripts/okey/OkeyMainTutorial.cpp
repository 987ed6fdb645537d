/*
 * Turns the moves of a scripted Okey hand into queued steps. Most methods wrap their arguments in
 * a view model and queue it under a server command, while locking tiles and handling the rack's
 * slots go through actions on the table itself. A turn start leaves the tiles locked, so an offer
 * of moves has to follow before the player can use any. The accessors at the end look up the
 * table's parts afresh on each call.
 */
#include "tutorials/scripts/okey/OkeyMainTutorial.h"

#include "games/okey/piles/ThrowDeckArgs.h"
#include "games/okey/table/OkeyGame.h"
#include "games/okey/table/OkeyInspectorElements.h"
#include "net/ServerGameCmds.h"
#include "protocol/okey/OkeyMessages.h"
#include "protocol/okey/OkeyOpeningMessages.h"
#include "table/cards/CardActor.h"
#include "table/slots/BoardSlotController.h"

namespace tessel::tutorials {
namespace {

// Opening minimums sent with the new round: 101 points in runs and sets, or 5 pairs.
constexpr int minOpenHandSerialScore = 101;
constexpr int minOpenHandPairScore = 5;
constexpr float playTileAfterSeconds = 0.2f;
constexpr float putBoardSeconds = 1;

}  // namespace

void OkeyMainTutorial::SetSequences() {
    // The base sequence is queued first, so the round starts after it.
    GameTutorial::SetSequences();
    AddCommand(ServerGameCmds::STARTING_NEW_ROUND,
               std::make_shared<okey::StartNewRoundViewModel>(1, 0, minOpenHandSerialScore, minOpenHandPairScore));
}

void OkeyMainTutorial::TurnStart(int playerId) {
    GameTutorial::TurnStart(playerId);
    LockUnlockAllCardsInUse(true, false);
}

void OkeyMainTutorial::AvailableMoves(int currentPlayerId, bool canPlayCard, bool canTakeCard, bool canShowIndicator,
                                      bool canTakeCardFromPlayer, bool canCollectCards, bool canGiveBackCard,
                                      bool canAddCard, std::optional<int> lastTookCardFromPlayer,
                                      std::optional<std::vector<int>> unlockedCardId, bool canGoPair, bool canOpenPair,
                                      bool canOpenRunSet, bool canMeld, bool needUserInteraction) {
    // The tiles to unlock and the wait for the player are not part of this message; the steps
    // below carry them.
    AddCommand(ServerGameCmds::AVAILABLE_MOVES,
               std::make_shared<okey::AvailableMovesViewModel>(currentPlayerId, canPlayCard, canTakeCard,
                                                               canShowIndicator, canTakeCardFromPlayer, canCollectCards,
                                                               canGiveBackCard, canAddCard, lastTookCardFromPlayer,
                                                               canGoPair, canOpenPair, canOpenRunSet, canMeld));
    // Only the last step queued may wait for the player. With tiles 5 and 9 to unlock, this lock
    // gets false and the unlocking below gets the wait; with no list, the lock itself gets it.
    // Waiting here while a list follows would hold the player before any tile is free.
    LockUnlockAllCardsInUse(true, !unlockedCardId && needUserInteraction);
    if (!unlockedCardId) return;
    // The ids are copied into the action because it can outlive the caller's optional. An empty
    // list still counts as a list: nothing is unlocked, yet this step carries the wait.
    AddAction([this, ids = *unlockedCardId] { Game().LockUnlockCard(ids, false, false); },
              {.needUserInteraction = needUserInteraction});
}

void OkeyMainTutorial::AvailableMoves(const Move& move) {
    // The flags go by position, so a swapped pair would still compile. The four fixed to false are
    // showing the indicator, collecting cards, going pair and melding.
    AvailableMoves(1, move.canPlayCard, move.canTakeCard, false, move.canTakeCardFromPlayer, false,
                   move.canGiveBackCard, move.canAddCard, move.lastTookCardFromPlayer, move.unlockedCardId, false,
                   move.canOpenPair, move.canOpenRunSet, false, move.needUserInteraction);
}

void OkeyMainTutorial::PlayTile(int playerId, int tileId, int penaltyPoint) {
    AddCommand(ServerGameCmds::PLAY_CARD,
               std::make_shared<okey::PlayCardViewModel>(tileId, playerId, NextPlayer(playerId), penaltyPoint),
               {.waitTimeAfter = playTileAfterSeconds});
}

void OkeyMainTutorial::GoPair(int playerId) {
    AddCommand(ServerGameCmds::GO_PAIR, std::make_shared<okey::GoPairViewModel>(playerId));
}

void OkeyMainTutorial::PutBoard(SlotIndex index, int cardId) {
    AddAction(
        [this, index, cardId] {
            // The card is looked up when the action runs, not when the script is built.
            Elements().boardSlotController->Put(index, Game().GetCard(cardId), putBoardSeconds, false, false);
        },
        {.needUserInteraction = false});
}

void OkeyMainTutorial::SetPuttableBoard(int x, int y) {
    // SlotIndex takes the row first, so column 3, row 1 becomes SlotIndex(1, 3).
    AddAction([this, x, y] { Elements().boardSlotController->SetPuttableOnlyOne(SlotIndex(y, x)); },
              {.needUserInteraction = false});
}

void OkeyMainTutorial::TakeCardFromDeck(int playerId, int takeCardId, int deckSize) {
    AddCommand(ServerGameCmds::TAKE_CARD_FROM_DECK,
               std::make_shared<okey::TakeCardFromDeckViewModel>(playerId, takeCardId, deckSize));
}

void OkeyMainTutorial::TakeCardFromPlayer(int playerId, int takeCardId) {
    AddCommand(ServerGameCmds::TAKE_CARD_FROM_PLAYER,
               std::make_shared<okey::TakeCardFromPlayerViewModel>(playerId, takeCardId));
}

okey::OkeyGame& OkeyMainTutorial::OkeyMainGame() const {
    // The cast gives null for a table of another game, which Require then receives.
    return *Require(dynamic_cast<okey::OkeyGame*>(&Game()), "The tutorial's Okey table");
}

okey::OkeyInspectorElements& OkeyMainTutorial::Elements() const {
    return *Require(OkeyMainGame().OkeyInspectorElements(), "The Okey table's layout");
}

okey::ThrowDeckArgs& OkeyMainTutorial::GetThrowDeck(int throwDeckId) const {
    // An unknown pile id makes value() return null instead of reading out of range.
    return *Require(Elements().allPlayerThrowDecks.value(throwDeckId), "The discard pile");
}

QQuickItem* OkeyMainTutorial::ButtonRect(Buttons button) const {
    return Require(Require(Elements().okey101RightPanel, "The Okey 101 buttons")->GetButtonRects(button),
                   "The Okey 101 button");
}

}  // namespace tessel::tutorials
