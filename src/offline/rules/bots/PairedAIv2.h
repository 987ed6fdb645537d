#pragma once

#include "offline/rules/bots/BaseAIv2.h"

namespace tessel {
class Random;
}

namespace tessel::offline {

/// The bot of paired Batak. It sees the open hand and its partner's, also as a defender, and infers the rest.
class PairedAIv2 : public BaseAIv2 {
public:
    /// `random` must outlive the bot.
    explicit PairedAIv2(Random& random);

    float getBid(CardSpan hand, int trump) override;
    int selectCardToPlay(CardSpan legalCards, int playerId) override;
    int countPlayedCardsForSuit(int suit) const override;
    Cards getNotPlayedCards() const override;

protected:
    int starterPlayerStrategy() const override;
    int gapPlayerStrategy() const override;

private:
    CardSpan seenHand() const { return currentPlayer == handOpener ? partnerHand : openedHand; }
    bool isDeclaringSide() const { return trumper == currentPlayer || trumper == partnerId; }
    bool partnerHasTrump() const { return Card::containsSuit(trumpSuit, partnerHand); }
    bool partnerHasBiggest(int suit) const { return isBiggestCardOnGame(Card::getMaxInSuit(suit, partnerHand)); }

    // The rules for leading, in the order they are tried.
    Choice leadTrumpAsDefender() const;
    Choice leadTrumpAsDeclarer() const;
    Choice leadForPartnerToRuff() const;
    Choice leadToPartnersWinner() const;
    Choice leadThroughOpenHand() const;
    Choice leadPartnersSingleton() const;
    Choice leadOwnSingleton() const;
    Choice probeSideSuit() const;
    Choice cashSideSuit() const;
    Choice walkRanks(const Holding& mine) const;

    /// Second to play, with the open hand last.
    int getCardBeforeHiddenOpponent() const;
    /// The open hand plays next.
    int getCardAsForThatNextPlayer() const;
    int getCardAsForThatNextPlayer(int nextPlayer) const;
    /// Just above the open hand's best card of the suit.
    int getCardAsForThatSuit(int suit) const;
    int highestIfSureElsePoke(int suit) const;
    bool isThirdToPlay() const { return cardsOnPile.size() == 2; }

    Random& random;
    CardSpan openedHand;
    CardSpan partnerHand;
    int partnerId = -1;
    int handOpener = -1;
    int nextPlayerId = -1;
};

using PairedAIv3 = PairedAIv2;

}  // namespace tessel::offline
