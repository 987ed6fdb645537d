/*
 * Picks one card for a seat from the snapshot and from the real hands of the seats still to play.
 * A leader walks a fixed chain of rules, each giving a card or nullopt, and plays the first card
 * offered. A follower wants the cheapest card that no later seat can beat and otherwise parts with
 * its lowest. Both roles ask the virtual isAnyPlayerRuffs, so overriding it changes the leads as
 * well.
 */
#include "offline/rules/bots/BiddingAIv2.h"

#include <algorithm>

#include "offline/rules/engine/BatakBase.h"

namespace tessel::offline {

int BiddingAIv2::starterPlayerStrategy() const {
    for (const auto rule : {&BiddingAIv2::drawTrumps, &BiddingAIv2::probeSideSuit, &BiddingAIv2::shortenSideSuit,
                            &BiddingAIv2::cashSideSuit}) {
        if (const Choice card = (this->*rule)()) return *card;
    }
    return playMinCardMaxPlayedSuitType();
}

BaseAIv2::Choice BiddingAIv2::drawTrumps() const {
    const Holding trumps(availableCards, trumpSuit);
    if (!game->isTrumpPlayable() || currentPlayer != trumper || trumps.isEmpty()) return std::nullopt;

    const Cards stillOut = getNotPlayedCards();
    // Once no trump is out in another hand, leading one draws nothing, so the side suits get their
    // turn.
    if (!Card::containsSuit(trumpSuit, stillOut)) return std::nullopt;
    // The yardstick is the top card of the last suit still out, which need not be a trump.
    return compareCards(trumps.highest, getMaximumCardForSuit(stillOut)) ? trumps.highest : getPokeCard(trumpSuit);
}

BaseAIv2::Choice BiddingAIv2::probeSideSuit() const {
    return firstSideSuitChoice([this](const Holding& mine) -> Choice {
        if (isMaxCardOnGame(mine.highest) || isAnyPlayerRuffs(mine.suit)) return std::nullopt;
        return getPokeCard(mine.suit);
    });
}

// Running out of a suit lets the seat ruff it later.
BaseAIv2::Choice BiddingAIv2::shortenSideSuit() const {
    if (!Card::containsSuit(trumpSuit, myHand)) return std::nullopt;

    // Singletons of all side suits are tried before any doubleton, since one lead is enough to run
    // out of the suit.
    const Choice singleton = firstSideSuitChoice(
        [this](const Holding& mine) { return playIf(mine.count == 1 && !isAnyPlayerRuffs(mine.suit), mine.lowest); });
    if (singleton) return singleton;

    return firstSideSuitChoice([this](const Holding& mine) -> Choice {
        if (mine.count != 2) return std::nullopt;
        // From ace and 4 the ace goes first while no later seat ruffs; if one does, the 4 goes and
        // the ace is not lost to a trump.
        return isMaxCardOnGame(mine.highest) && !isAnyPlayerRuffs(mine.suit) ? mine.highest : mine.lowest;
    });
}

BaseAIv2::Choice BiddingAIv2::cashSideSuit() const {
    return firstSideSuitChoice([this](const Holding& mine) {
        return playIf(isMaxCardOnGame(mine.highest) && !isAnyPlayerRuffs(mine.suit), mine.highest);
    });
}

int BiddingAIv2::gapPlayerStrategy() const {
    if (suitOfPlace == trumpSuit) return cheapestSureWinner();

    const bool isRuffComing = isAnyPlayerRuffs(suitOfPlace);
    // No side card beats a ruff, however high it is, so a follower saves its strength when one is
    // coming.
    if (Card::containsSuit(suitOfPlace, availableCards)) return isRuffComing ? lowestCard() : cheapestSureWinner();
    return isRuffComing ? outruffLaterSeats() : lowestCard();
}

bool BiddingAIv2::ruffs(int playerId, int suit) const {
    return !Card::containsSuit(suit, handOf(playerId)) && Card::containsSuit(trumpSuit, handOf(playerId));
}

bool BiddingAIv2::isAnyPlayerRuffs(int suit) const {
    return std::ranges::any_of(nextPlayers, [&](int playerId) { return ruffs(playerId, suit); });
}

bool BiddingAIv2::isThereAnyBiggerCard(int suit, int cardId) const {
    return std::ranges::any_of(nextPlayers, [&](int playerId) {
        return Card::cardValue(Card::getMaxInSuit(suit, handOf(playerId))) > Card::cardValue(cardId);
    });
}

// Compares with the hands still to play, not with the pile. Holding 5, king and ace against a
// later queen, the 5 is erased and the king returned. With no seat left to play nothing is erased.
int BiddingAIv2::cheapestSureWinner() const {
    Cards winners(availableCards.begin(), availableCards.end());
    std::erase_if(winners, [this](int card) { return isThereAnyBiggerCard(suitOfPlace, card); });
    return winners.empty() ? lowestCard() : getMinimumCardForSuit(winners);
}

int BiddingAIv2::outruffLaterSeats() const {
    Choice card;
    for (const int playerId : nextPlayers) {
        if (!ruffs(playerId, suitOfPlace)) continue;
        card = getMinCardLargerThanOthers(playerId, trumpSuit);
        // A ruffer that cannot be beaten leaves the choice empty, which makes value_or fall back
        // to the lowest legal card.
        if (!card) break;
    }
    return card.value_or(lowestCard());
}

}  // namespace tessel::offline
