/*
 * Fills the messages of play from server objects, one key to a field, and puts a hand in display
 * order whether it comes from the server or from code.
 */
#include "protocol/table/TurnMessages.h"

#include "net/SFSUtils.h"
#include "protocol/table/CardLists.h"

namespace tessel {

void StartNewRoundViewModel::Parse(const SFSObject& data) {
    starterPlayerId = data.Get<int>("starterPlayerId");
    extraRoundNumber = data.Get<int>("extraRoundNumber");
}

void TurnStartViewModel::Parse(const SFSObject& data) {
    playerId = data.Get<int>("currentPlayerId");
    countDown = data.Get<int>("countdown");
}

QString BaseOfAvailableMovesViewModel::ToString() const {
    return QString("MovementIndex: %1\nCurrentPlayerId:%2").arg(movementIndex).arg(currentPlayerId);
}

void BaseOfAvailableMovesViewModel::Parse(const SFSObject& data) {
    currentPlayerId = data.Get<int>("currentPlayerId");
    movementIndex = data.Get<int>("movementIndex");
    // A message without a countdown gives the seat 10,000 ms, ten seconds. The field's own 0 is
    // left only in an object that was never parsed.
    countDown = ReadOr(data, "countdown", 10'000);
}

// Sorts as Parse does, so callers may pass the cards in any order.
BaseOfDealCardsViewModel::BaseOfDealCardsViewModel(std::vector<int> cards)
    : cards(CardLists::Sorted(std::move(cards))) {}

void BaseOfDealCardsViewModel::Parse(const SFSObject& data) {
    cards = CardLists::Sorted(data.Require<std::vector<int>>("cards"));
}

void BaseOfPlayCardViewModel::Parse(const SFSObject& data) {
    cardId = data.Get<int>("cardId");
    currentPlayerId = data.Get<int>("currentPlayerId");
    nextPlayerId = data.Get<int>("nextPlayerId");
}

}  // namespace tessel
