#pragma once

#include "offline/rules/Card.h"

namespace tessel::offline {

/// One trick as seats and their cards, in play order.
struct TurnBasisPlayedCards {
    struct PlayerAndCard {
        int playerId;
        int cardId;
    };

    void Add(int playerId, int cardId) { playedCards.push_back({playerId, cardId}); }
    /// The suit that was led.
    int getSuitOfPlace() const { return Card::getSuitIdOfCard(playedCards.at(0).cardId); }
    /// Card::None when the seat has not played to this trick.
    int playersPlayedCard(int playerId) const;

    std::vector<PlayerAndCard> playedCards;
};

/// The rules of one trick.
namespace Trick {

/// Throws for an empty pile.
int LeadSuit(CardSpan pile);
/// The position of the card that holds the trick.
int WinningIndex(CardSpan pile, int trumpSuit);
/// Follow suit and beat the trick if you can; without the suit, trump and overtrump if you can.
Cards PlayableCards(CardSpan hand, CardSpan pile, int trumpSuit, bool mayLeadTrump);

}  // namespace Trick
}  // namespace tessel::offline
