// How the paired bot leads a trick.

#include "offline/rules/bots/PairedAIv2.h"

namespace tessel::offline {

// The first rule with an answer ends the search, so the order of the table decides between leads
// that would all fit. isDeclaringSide keeps the two trump rules apart. The last two split the side
// suits by whether their top card is the best one left, so the fallback is meant for a hand with
// no side suit to lead.
int PairedAIv2::starterPlayerStrategy() const {
    static constexpr Choice (PairedAIv2::*Rules[])() const = {
        &PairedAIv2::leadTrumpAsDefender,  &PairedAIv2::leadTrumpAsDeclarer, &PairedAIv2::leadForPartnerToRuff,
        &PairedAIv2::leadToPartnersWinner, &PairedAIv2::leadThroughOpenHand, &PairedAIv2::leadPartnersSingleton,
        &PairedAIv2::leadOwnSingleton,     &PairedAIv2::probeSideSuit,       &PairedAIv2::cashSideSuit,
    };
    for (const auto rule : Rules) {
        if (const Choice card = (this->*rule)()) return *card;
    }
    return playMinCardMaxPlayedSuitType();
}

BaseAIv2::Choice PairedAIv2::leadTrumpAsDefender() const {
    const Holding trumps(availableCards, trumpSuit);
    if (trumps.isEmpty() || isDeclaringSide()) return std::nullopt;
    // The count leaves out this hand and the open one, so the best trump pulls the single trump
    // that is still hidden.
    if (countNotPlayedCardsForSuit(trumpSuit) == 1 && isBiggestCardOnGame(trumps.highest)) return trumps.highest;
    return nextPlayerId == handOpener ? walkRanks(trumps) : std::nullopt;
}

BaseAIv2::Choice PairedAIv2::leadTrumpAsDeclarer() const {
    const Holding trumps(availableCards, trumpSuit);
    if (trumps.isEmpty() || !isDeclaringSide()) return std::nullopt;
    const int theirTrumps = countNotPlayedCardsForSuit(trumpSuit);
    // Trumps are drawn only while the side holds more than are hidden. With 4 here, 3 at the
    // partner and none played, 6 are hidden and drawing goes on; with 3 and 3, 7 are hidden and it
    // stops.
    if (theirTrumps == 0 || theirTrumps >= trumps.count + Holding(partnerHand, trumpSuit).count) return std::nullopt;

    if (partnerHasBiggest(trumpSuit) || !isBiggestCardOnGame(trumps.highest))
        return getPokeCard(trumpSuit, partnerHand);

    // From here on this seat holds the best trump itself. It first looks for a way to give the
    // partner the lead, and then for a suit the partner can ruff; the top trump is led only when
    // both fail.
    const Choice toPartnersWinner = firstSideSuitChoice([this](const Holding& mine) {
        return partnerHasBiggest(mine.suit) ? Choice(getPokeCard(mine.suit)) : std::nullopt;
    });
    if (toPartnersWinner) return toPartnersWinner;

    const Choice forPartnerToRuff = firstSideSuitChoice([this](const Holding& mine) {
        return playIf(partnerHasTrump() && !Card::containsSuit(mine.suit, partnerHand), mine.lowest);
    });
    return forPartnerToRuff.value_or(trumps.highest);
}

BaseAIv2::Choice PairedAIv2::leadForPartnerToRuff() const {
    return firstSideSuitChoice([this](const Holding& mine) -> Choice {
        // A lowest card that is already the best one left needs no ruff to win. The zero test
        // matters for a defender too: possiblyHasSuit is false for an exhausted suit, so
        // possiblyRuffs could mistake it for a void of the partner's.
        if (isBiggestCardOnGame(mine.lowest) || countNotPlayedCardsForSuit(mine.suit) == 0) return std::nullopt;
        // The declaring side reads the partner's actual cards, while a defender relies on what the
        // finished tricks show.
        const bool partnerRuffs = isDeclaringSide() ? partnerHasTrump() && !Card::containsSuit(mine.suit, partnerHand)
                                                    : possiblyRuffs(partnerId, mine.suit);
        return playIf(partnerRuffs, mine.lowest);
    });
}

BaseAIv2::Choice PairedAIv2::leadToPartnersWinner() const {
    // This rule also serves a declaring side whose trump rule gave no card, for instance because
    // no trump is hidden any more.
    if (!isDeclaringSide()) return std::nullopt;
    return firstSideSuitChoice([this](const Holding& mine) {
        return partnerHasBiggest(mine.suit) ? Choice(getPokeCard(mine.suit, partnerHand)) : std::nullopt;
    });
}

BaseAIv2::Choice PairedAIv2::leadThroughOpenHand() const {
    if (nextPlayerId != handOpener) return std::nullopt;
    return firstSideSuitChoice([this](const Holding& mine) { return walkRanks(mine); });
}

BaseAIv2::Choice PairedAIv2::leadPartnersSingleton() const {
    if (!isDeclaringSide() || !partnerHasTrump()) return std::nullopt;
    return firstSideSuitChoice([this](const Holding& mine) -> Choice {
        // One round empties the partner's hand of this suit, after which its trumps can ruff the
        // next one.
        if (Holding(partnerHand, mine.suit).count != 1) return std::nullopt;
        return isBiggestCardOnGame(mine.highest) ? mine.highest : getPokeCard(mine.suit, partnerHand);
    });
}

BaseAIv2::Choice PairedAIv2::leadOwnSingleton() const {
    // Trumps count only if they may be led now; the legal cards are asked, not the whole hand.
    if (!Card::containsSuit(trumpSuit, availableCards)) return std::nullopt;
    return firstSideSuitChoice([](const Holding& mine) { return playIf(mine.count == 1, mine.lowest); });
}

BaseAIv2::Choice PairedAIv2::probeSideSuit() const {
    return firstSideSuitChoice([this](const Holding& mine) {
        return isBiggestCardOnGame(mine.highest) ? std::nullopt : Choice(getPokeCard(mine.suit));
    });
}

BaseAIv2::Choice PairedAIv2::cashSideSuit() const {
    return firstSideSuitChoice(
        [this](const Holding& mine) { return playIf(isBiggestCardOnGame(mine.highest), mine.highest); });
}

// The cheapest card that forces a king or queen out of the open hand while the suit's best card lies elsewhere.
BaseAIv2::Choice PairedAIv2::walkRanks(const Holding& mine) const {
    const Holding open(openedHand, mine.suit);
    if (!open.hasRank(Card::KING) && !open.hasRank(Card::QUEEN)) return std::nullopt;
    // If this seat or the open hand has the best card left, there is no third hand whose winner
    // the lead could serve.
    if (isBiggestCardOnGame(mine.highest) || isBiggestCardOnGame(open.highest)) return std::nullopt;

    Choice card;
    const bool hasBothHonours = open.hasRank(Card::KING) && open.hasRank(Card::QUEEN);
    // Each hit overwrites the last, so the cheapest card above the open hand's next lower one
    // remains. Against king and 8, with jack, 9 and 5 here, the walk notes the jack, then the 9,
    // and stops at the 8. The ace is numbered lowest, so the loop ends before reaching it.
    for (int rank = hasBothHonours ? Card::JACK : Card::QUEEN; rank > Card::ACE && !open.hasRank(rank); --rank) {
        if (mine.hasRank(rank)) card = mine.suit * Card::SuitSize + rank;
    }
    return card;
}

}  // namespace tessel::offline
