/*
 * Adds bidding and burying to either generation of card play, which it takes as its base class.
 * The bid is the base bid plus an allowance for the ground cards. Burying tries the lowest card of
 * each side suit, gives up the one that costs the least bid value, and turns to trumps when that
 * would cost a full trick.
 */
#include "offline/rules/bots/DiscardAI.h"

#include <cmath>
#include <limits>

#include "offline/rules/engine/BatakBase.h"

namespace tessel::offline {
namespace {

constexpr BotTuning DiscardTuning{{3.2f, 0.0625f}, 3.2f, 5};
constexpr float WorthOfGroundCards = 1.5f;

}  // namespace

template <class CardPlay>
DiscardAI<CardPlay>::DiscardAI() : CardPlay(DiscardTuning) {}

template <class CardPlay>
float DiscardAI<CardPlay>::getBid(CardSpan hand, int trump) {
    // The sum is rounded down after the allowance is added: 5.4 gives 6.9 and bids 6, while 5.5
    // gives 7.0 and bids 7. The qualified call is needed, as a plain getBid would call this
    // override again.
    return std::floor(CardPlay::getBid(hand, trump) + WorthOfGroundCards);
}

template <class CardPlay>
int DiscardAI<CardPlay>::discardWorstCardAtHand(Cards& hand) {
    const int card = getDiscardCardByBidDifference(hand);
    // The card leaves the caller's hand at once, so a further call judges the shortened hand.
    std::erase(hand, card);
    return card;
}

template <class CardPlay>
int DiscardAI<CardPlay>::getDiscardCardByBidDifference(CardSpan hand) const {
    const int trump = this->game->getTrumpSuit();
    // The smallest loss so far, and the card that costs it.
    float lastDiffrence = std::numeric_limits<float>::max();
    int willBeRemovedCard = Card::None;
    for (int suit = 0; suit < Card::SuitCount; ++suit) {
        Cards cards = Card::getSuitCards(suit, hand);
        if (suit == trump || cards.empty()) continue;

        const int lowest = getMinimumCardForSuit(cards);
        const float worthWithIt = this->getBidWithoutTrump(cards);
        std::erase(cards, lowest);
        // The strict comparison keeps the suit with the lower id when two losses are equal.
        if (const float loss = worthWithIt - this->getBidWithoutTrump(cards); loss < lastDiffrence) {
            lastDiffrence = loss;
            willBeRemovedCard = lowest;
        }
    }

    // Rather a small trump than a sure trick.
    const Holding trumps(hand, trump);
    // Card::None remains when the hand has no side card. Without trumps the side card goes even at
    // a loss of 1.
    const bool prefersTrump = willBeRemovedCard == Card::None || lastDiffrence == 1.0f;
    return prefersTrump && !trumps.isEmpty() ? trumps.lowest : willBeRemovedCard;
}

// The template bodies live here, so another base class needs its own line here to link.
template class DiscardAI<BiddingAIv2>;
template class DiscardAI<BiddingAIv3>;

}  // namespace tessel::offline
