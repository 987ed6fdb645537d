/*
 * Decides bids and the simple card plays, and leaves leading and mid-trick play to the derived
 * bots. setGame must come first, since both bidding and playing read the game. selectCardToPlay
 * then takes a snapshot of the table for the seat, and the helpers work on its legal cards, pile
 * and trump suit. They are therefore meaningful only after that snapshot, within the same move.
 */
#include "offline/rules/bots/BaseAIv2.h"

#include <algorithm>

#include "offline/rules/engine/BatakBase.h"

namespace tessel::offline {

// Bids just one above the highest bid so far, however good the hand is. With a highest bid of 5, a
// hand worth 8 bids 6 and a hand worth 5 passes.
int BaseAIv2::selectBidToPlay(CardSpan hand) {
    const int raise = game->getMaxBidOnGame() + 1;
    return raise <= std::min(getBidValue(hand), game->getMaxBid()) ? raise : 0;
}

float BaseAIv2::getBid(CardSpan hand, int trump) {
    const Cards trumps = Card::getSuitCards(trump, hand);
    // The -1 has the suit judged as trumps, so its length always counts. A trump suit that is too
    // weak or too short makes the whole hand worth 0, side suits included.
    if (tuning.calculator.getBidForSuit(trumps, -1) < tuning.minTrumpBidValueToGetBid) return 0;
    if (int(trumps.size()) < tuning.minTrumpSizeToGetBid) return 0;
    return tuning.calculator.bid(hand, trump);
}

// Without the ace, getBidForSuit has given each card size/13 for length. Taking off size
// squared/13 cancels that: four low cards lose 16/13, about 1.23. A lone low card, whose sum was
// halved, can end slightly below zero.
float BaseAIv2::getBidWithoutTrump(CardSpan cards) const {
    const float value = tuning.calculator.getBidForSuit(cards, -1);
    if (BidCalculator::getInitialPointOf(cards) >= tuning.calculator.minInitialPoint) return value;
    // A suit without a high card earns nothing from its length.
    return value - float(cards.size() * cards.size()) / Card::SuitSize;
}

int BaseAIv2::selectCardToPlay(CardSpan legalCards, int playerId) {
    // A forced card returns before the snapshot, so the snapshot still describes an earlier move
    // afterwards.
    if (legalCards.size() == 1) return legalCards.front();

    takeSnapshot(legalCards, playerId);
    if (cardsOnPile.empty()) return starterPlayerStrategy();

    const int chance = hasBiggestCardThanPile();
    if (chance == -1) return playMinCardMaxPlayedSuitType();
    // Only winning cards are legal when there are any, so the last seat's lowest card is its cheapest win.
    return chance == 1 && !nextPlayers.empty() ? gapPlayerStrategy() : lowestCard();
}

int BaseAIv2::hasBiggestCardThanPile() const {
    const Holding led(availableCards, suitOfPlace);
    const Holding trumps(availableCards, trumpSuit);
    if (led.isEmpty() && trumps.isEmpty()) return -1;

    const int best = cardsOnPile[Trick::WinningIndex(cardsOnPile, trumpSuit)];
    // When the led suit can be followed, its highest card alone decides, and trumps are looked at
    // only without it. The pile must not be empty here; selectCardToPlay has handled the lead
    // before.
    return compareCards(led.isEmpty() ? trumps.highest : led.highest, best) ? 1 : 0;
}

int BaseAIv2::playMinCardMaxPlayedSuitType() const {
    Choice shed;
    Choice reserve;
    int mostWorn = 0;
    for (int suit = 0; suit < Card::SuitCount; ++suit) {
        const Holding mine(availableCards, suit);
        const int worn = Holding(game->getPlayedCards(), suit).count + mine.count;
        if (suit == trumpSuit || mine.isEmpty() || worn <= mostWorn) continue;
        // A lone card that nothing can beat is held in reserve. `mostWorn` stays as it is, so a
        // less worn suit later on can still supply the card to shed.
        if (mine.count == 1 && isBiggestCardOnGame(mine.highest)) {
            reserve = mine.lowest;
        } else {
            shed = mine.lowest;
            mostWorn = worn;
        }
    }
    if (shed) return *shed;
    if (reserve) return *reserve;

    const Holding trumps(availableCards, trumpSuit);
    return isBiggestCardOnGame(trumps.highest) ? trumps.highest : trumps.lowest;
}

// Looks through the cards of the suit still out, strongest first, from index 3 to 6, and plays the
// first one it holds. With A K Q J 9 7 out and the 9 and 7 in hand, index 4 gives the 9. If none
// matches, a middle card of its own serves.
int BaseAIv2::getPokeCard(int suit, CardSpan partnerCards) const {
    constexpr size_t HighestProbe = 3;
    constexpr size_t LowestProbe = 6;

    Cards stillOut = Card::getSuitCards(suit, game->getRemainingCards());
    for (const int card : partnerCards) std::erase(stillOut, card);
    std::ranges::sort(stillOut, SortDescendingOrder());

    Cards mine = Card::getSuitCards(suit, availableCards);
    for (size_t position = HighestProbe; position <= LowestProbe && position < stillOut.size(); ++position) {
        if (std::ranges::count(mine, stillOut[position]) > 0) return stillOut[position];
    }
    return getMidOfCards(std::move(mine));
}

// For None every legal card counts as higher, so a seat without the suit is answered with the
// cheapest card.
BaseAIv2::Choice BaseAIv2::getSmallestBiggerCardThanCardOnMyAvailableCards(int playersCard) const {
    const Cards bigger = Card::getBiggerCards(playersCard, availableCards);
    if (bigger.empty()) return std::nullopt;
    return getMinimumCardForSuit(bigger);
}

// Without a bound, the highest card is worth playing only if nothing left beats it. With a bound,
// the bot spends the cheapest card of a higher rank, or its lowest when it cannot win or nothing
// is expected.
int BaseAIv2::getCardAsForThatPossibleMaxCard(int possibleMaxCard) const {
    if (possibleMaxCard == NoBound) return isBiggestCardOnGame(highestCard()) ? highestCard() : lowestCard();
    if (possibleMaxCard == Card::None || !compareCards(highestCard(), possibleMaxCard)) return lowestCard();
    return getSmallestBiggerCardThanCardOnMyAvailableCards(possibleMaxCard).value_or(lowestCard());
}

}  // namespace tessel::offline
