#pragma once

#include <optional>

#include "offline/rules/bots/BatakAI.h"
#include "offline/rules/bots/TableKnowledge.h"

namespace tessel::offline {

/// The constants that set one bot's bidding apart from another's.
struct BotTuning {
    BidCalculator calculator;
    /// A hand whose trumps are worth less than this, or are fewer than that, counts for nothing.
    float minTrumpBidValueToGetBid = 0;
    int minTrumpSizeToGetBid = 0;
};

/// What all bots share: bidding, the trump choice, the easy card decisions, and the choices their strategies are made
/// of.
class BaseAIv2 : public BatakAI, public TableKnowledge {
public:
    void setGame(const BatakBase* newGame) override { game = newGame; }
    int selectBidToPlay(CardSpan hand) override;
    int selectTrumpToPlay(CardSpan hand) override { return getBidCalculator().getBestSuitOn(hand); }
    int selectCardToPlay(CardSpan legalCards, int playerId) override;
    const BidCalculator& getBidCalculator() const override { return tuning.calculator; }

    /// The tricks that the bot expects from the hand.
    virtual int getBidValue(CardSpan hand) { return getMaxBidValue(hand); }
    virtual int getMaxBidValue(CardSpan hand) { return int(getBid(hand, selectTrumpToPlay(hand))); }
    virtual float getBid(CardSpan hand, int trump);
    /// The worth of one side suit on its own.
    float getBidWithoutTrump(CardSpan cards) const;

protected:
    /// A card, or nothing when a rule does not apply.
    using Choice = std::optional<int>;

    explicit BaseAIv2(const BotTuning& tuning) : tuning(tuning) {}

    /// The card to lead.
    virtual int starterPlayerStrategy() const = 0;
    /// The card of a seat that can beat the trick for now, with others still to play.
    virtual int gapPlayerStrategy() const = 0;

    /// Tries `rule` on each side suit of the legal cards, by suit id, until it names a card.
    template <class Rule>
    Choice firstSideSuitChoice(Rule rule) const {
        for (int suit = 0; suit < Card::SuitCount; ++suit) {
            const Holding mine(availableCards, suit);
            if (suit == trumpSuit || mine.isEmpty()) continue;
            if (const Choice card = rule(mine)) return card;
        }
        return std::nullopt;
    }

    static Choice playIf(bool condition, int card) { return condition ? Choice(card) : std::nullopt; }

    int lowestCard() const { return getMinimumCardForSuit(availableCards); }
    int highestCard() const { return getMaximumCardForSuit(availableCards); }
    /// 1 when the legal cards can beat the trick, 0 when they only follow or trump, -1 when they do neither.
    int hasBiggestCardThanPile() const;
    /// The card to shed when nothing better is found: the lowest of the most worn side suit.
    int playMinCardMaxPlayedSuitType() const;
    /// A middling card that draws out the high ones. The partner's cards are not counted among those still out.
    int getPokeCard(int suit, CardSpan partnerCards = {}) const;
    /// The cheapest legal card of a higher rank.
    Choice getSmallestBiggerCardThanCardOnMyAvailableCards(int playersCard) const;
    /// The cheapest legal card of a higher rank than the top card of the suit in that seat's real hand.
    Choice getMinCardLargerThanOthers(int otherPlayer, int suit) const {
        return getSmallestBiggerCardThanCardOnMyAvailableCards(Card::getMaxInSuit(suit, handOf(otherPlayer)));
    }
    /// The answer to the highest card that a later seat may hold.
    int getCardAsForThatPossibleMaxCard(int possibleMaxCard) const;

private:
    BotTuning tuning;
};

}  // namespace tessel::offline
