/*
 * Works out which cards a seat may play to a trick and which card holds it. PlayableCards sends a
 * trick already begun through FollowingCards and treats an empty answer as freedom to play the
 * whole hand, so a hand with cards left has a move.
 */
#include "offline/rules/engine/Trick.h"

#include <algorithm>

#include "platform/system/Error.h"

namespace tessel::offline {
namespace {

/// The seat's cards of one suit that beat the pile's best of that suit, or all of them when none does.
Cards BeatingIfPossible(int suit, CardSpan hand, CardSpan pile) {
    Cards ofSuit = Card::getSuitCards(suit, hand);
    Cards beating = Card::getBiggerCards(Card::getMaxInSuit(suit, pile), ofSuit);
    return beating.empty() ? ofSuit : beating;
}

Cards FollowingCards(CardSpan hand, CardSpan pile, int trumpSuit) {
    const int leadSuit = Trick::LeadSuit(pile);
    // If the lead suit is trump itself, a hand without it gets an empty list here, and
    // PlayableCards then opens the whole hand.
    if (!Card::containsSuit(leadSuit, hand)) return BeatingIfPossible(trumpSuit, hand, pile);

    // Once a trump lies on another suit's lead, no card of the lead suit can win, so the seat need
    // not play high.
    const bool isRuffed = leadSuit != trumpSuit && Card::containsSuit(trumpSuit, pile);
    return isRuffed ? Card::getSuitCards(leadSuit, hand) : BeatingIfPossible(leadSuit, hand, pile);
}

}  // namespace

int TurnBasisPlayedCards::playersPlayedCard(int playerId) const {
    const auto played = std::ranges::find(playedCards, playerId, &PlayerAndCard::playerId);
    return played == playedCards.end() ? Card::None : played->cardId;
}

int Trick::LeadSuit(CardSpan pile) {
    if (pile.empty()) throw Error("Pile is empty");
    return Card::getSuitIdOfCard(pile.front());
}

int Trick::WinningIndex(CardSpan pile, int trumpSuit) {
    // A single trump outranks the whole lead suit: with spades as trump, heart 10, heart king,
    // spade 2 gives index 2.
    const int winningSuit = Card::containsSuit(trumpSuit, pile) ? trumpSuit : LeadSuit(pile);
    return int(std::ranges::find(pile, Card::getMaxInSuit(winningSuit, pile)) - pile.begin());
}

Cards Trick::PlayableCards(CardSpan hand, CardSpan pile, int trumpSuit, bool mayLeadTrump) {
    Cards playable;
    if (!pile.empty()) {
        playable = FollowingCards(hand, pile, trumpSuit);
    } else if (!mayLeadTrump) {
        playable = Card::getSuitCardsWithout(trumpSuit, hand);
    }
    // Also covers a seat that may not lead trump but holds nothing else.
    if (playable.empty()) playable.assign(hand.begin(), hand.end());
    return playable;
}

}  // namespace tessel::offline
