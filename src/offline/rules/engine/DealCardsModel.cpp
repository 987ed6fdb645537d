/*
 * Looks up hands by seat and reassigns them by exchanging seat numbers, while the cards stay in
 * their entries. The pointers returned lead into playerHands, so they must not be kept once that
 * vector grows or is sorted.
 */
#include "offline/rules/engine/DealCardsModel.h"

#include <algorithm>
#include <utility>

namespace tessel::offline {

const PlayerHand* DealCardsModel::getPlayerHandByPlayerId(int playerId) const {
    const auto hand = std::ranges::find(playerHands, playerId, &PlayerHand::playerId);
    return hand == playerHands.end() ? nullptr : &*hand;
}

PlayerHand* DealCardsModel::getPlayerHandByPlayerId(int playerId) {
    // Casting const away is legal here because this overload runs only on a non-const object.
    return const_cast<PlayerHand*>(std::as_const(*this).getPlayerHandByPlayerId(playerId));
}

Cards DealCardsModel::getCardsByPlayerId(int playerId) const {
    const PlayerHand* hand = getPlayerHandByPlayerId(playerId);
    return hand ? hand->cards : Cards();
}

void DealCardsModel::changeHandsBetween(int playerId1, int playerId2) {
    PlayerHand* first = getPlayerHandByPlayerId(playerId1);
    PlayerHand* second = getPlayerHandByPlayerId(playerId2);
    if (first && second) std::swap(first->playerId, second->playerId);
}

void DealCardsModel::giveIthBestHandTo(int ith, int playerId, const BidCalculator& calculator) {
    // Equal strengths keep their former order. If seat 3 holds the strongest hand, asking for the
    // 1st on behalf of seat 2 gives seat 2 that hand and seat 3 the one seat 2 had.
    std::ranges::stable_sort(playerHands, std::greater(),
                             [&](const PlayerHand& hand) { return hand.getValence(calculator); });
    // at() throws when ith is below 1 or above the number of hands.
    changeHandsBetween(playerHands.at(ith - 1).playerId, playerId);
}

}  // namespace tessel::offline
