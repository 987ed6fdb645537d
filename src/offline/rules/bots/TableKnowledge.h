#pragma once

#include "offline/rules/bots/Holding.h"
#include "offline/rules/engine/Trick.h"

namespace tessel::offline {

class BatakBase;

/// What a bot knows while it chooses one card: what everybody sees, and what the finished tricks betray.
/// The snapshot points into the engine and is good only until the next move.
class TableKnowledge {
public:
    /// The answer of the possibleMaxCard questions when nothing is known. Card::None means that the seat is void.
    static constexpr int NoBound = Card::PackSize;

    virtual ~TableKnowledge() = default;

    void takeSnapshot(CardSpan legalCards, int playerId);

    // What everybody sees

    /// Whether the first card beats the second. Two side cards compare by rank, whatever their suits.
    bool compareCards(int cardId1, int cardId2) const;
    /// The cards of the suit that no other seat can hold.
    virtual int countPlayedCardsForSuit(int suit) const;
    int countNotPlayedCardsForSuit(int suit) const { return Card::SuitSize - countPlayedCardsForSuit(suit); }
    /// The cards that other seats may hold.
    virtual Cards getNotPlayedCards() const;
    /// No other hand has a higher card of its suit.
    bool isMaxCardOnGame(int cardId) const;
    /// No higher card of its suit is left, not even in this hand. False for Card::None.
    bool isBiggestCardOnGame(int cardId) const;

    // What the finished tricks betray

    bool wasRuffedBefore(int playerId, int suit) const;
    bool possiblyHasSuit(int playerId, int suit) const;
    /// The seat is known to lack the suit and may still hold a trump.
    bool possiblyRuffs(int playerId, int suit) const;
    int possibleMaxCardForTrump(int playerId) const;
    int possibleMaxCardForOtherSuits(int playerId, int suit) const;
    /// Despite its name, the highest card below `myCard` that is still out; else, and for an ace, `myCard` itself.
    int getSmallestNotPlayedCardBiggerThan(int myCard) const;

protected:
    /// The real hand of any seat.
    CardSpan handOf(int playerId) const;

    const BatakBase* game = nullptr;
    /// Finished tricks only.
    std::span<const TurnBasisPlayedCards> respectivelyPlayedCards;
    /// The seats that still play to this trick, in turn order.
    std::vector<int> nextPlayers;
    CardSpan availableCards;
    CardSpan cardsOnPile;
    CardSpan myHand;
    int currentPlayer = -1;
    /// The suit that was led, or -1 when this seat leads.
    int suitOfPlace = -1;
    int trumpSuit = -1;
    int trumper = -1;

private:
    bool hasShownNoTrump(int playerId) const;
    int boundFromTricksLedIn(int suit, int playerId) const;
};

}  // namespace tessel::offline
