/*
 * Rebuilds a table's state from one snapshot: the base class's part first, then the table's own
 * fields, the seats, and last an exchange in progress. Optional keys fall back to the defaults
 * given here, which are not always those of the header.
 */
#include "protocol/batak/BatakSnapshot.h"

#include "net/SFSUtils.h"
#include "protocol/table/CardLists.h"

namespace tessel::batak {

void SyncGameStateViewModel::PlayerState::Parse(const SFSObject& data) {
    BasePlayerState::Parse(data);
    // Only an explicit -1 means no card: a missing key reads as card 0.
    stackCardId = data.Get<int>("stackCardId");
    // BidSelected compares with this -1, so a missing bid reads as not chosen yet, while a bid of
    // 0 counts as chosen.
    bid = ReadOr(data, "bid", -1);
    seeCard = ReadOr(data, "seeCard", false);
    wonTurnCount = ReadOr(data, "wonTurn", 0);
    isBidBlindNill = ReadOr(data, "bidBlindNil", false);
}

QString SyncGameStateViewModel::ToString() const {
    const QString state = "Round: %1\nCurrentPlayerId: %2\nTrumper: %3\nTrumpSuit: %4\nOwn Cards: %5";
    const QString hand = CardLists::Join(ownCards.value_or(std::vector<int>()), "_");
    return state.arg(currentRound).arg(currentPlayerId).arg(trumperPlayerId).arg(trumpSuitId).arg(hand);
}

void SyncGameStateViewModel::Parse(const SFSObject& data) {
    BaseOfSyncGameStateViewModel::Parse(data);
    // A missing key names player 1, so HasTrumper is then true; it takes an explicit 0 or less to
    // say there is no trumper. In the same way a missing trump suit becomes hearts, not the -1
    // that HasTrumpSuit tests for.
    trumperPlayerId = ReadOr(data, "trumperPlayerId", 1);
    currentRound = ReadOr(data, "currentRound", 1);
    trumpSuitId = ReadOr(data, "trumpSuitId", int(Suits::HEARTS));
    firstTrump = ReadOr(data, "firstTrump", false);
    swapCardRemainingTime = ReadTime(data, "swapCardRemainingTime");
    openHandPlayerId = ReadOr(data, "openHandPlayerId", -1);
    openedCards = CardLists::ReadSortedIfPresent(data, "openedCards");
    pairCards = CardLists::ReadSortedIfPresent(data, "pairCards");
    ParsePlayerStates<PlayerState>(data);
    if (const auto swap = data.Find<SFSObject>("swap_cards")) swapCard = MakeResponse<SwapCardsViewModel>(*swap);
    if (const auto dig = data.Find<SFSObject>("dig_in_cards")) digInCards = MakeResponse<DigInCardsViewModel>(*dig);
}

}  // namespace tessel::batak
