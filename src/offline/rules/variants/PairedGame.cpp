/*
 * Plays the bidding game for two sides, with the partner of the bid winner laying its hand open.
 * handOpener is the state behind this: it is -1 from the start of a round until trump is chosen,
 * and the open-hand queries return nothing in that time. The two seats of a side share one bid and
 * are counted under the lower seat number.
 */
#include "offline/rules/variants/PairedGame.h"

#include <algorithm>

namespace tessel::offline {
namespace {

constexpr BatakVariant Paired{
    .minBid = 7, .leastHandsToBeTaken = 2, .groupCount = 2, .kingPunishmentPoint = -13, .canTrumpPlayable = true};

}  // namespace

PairedGame::PairedGame(Setup setup) : BatakBase(Paired, std::move(setup)) {}

void PairedGame::startRound() {
    handOpener = -1;
    BatakBase::startRound();
}

int PairedGame::isHacking(int cardId, int playerId) const {
    const int verdict = BatakBase::isHacking(cardId, playerId);
    // Only a -1 from the base is reconsidered, and only for the trumper once a hand is open.
    if (verdict != -1 || playerId != trumper || handOpener == -1) return verdict;

    // The bid winner also plays the open hand.
    const BatakPlayer& opener = getPlayerById(handOpener);
    // Played cards count too, so a card that has just left the open hand gives 0, not -1.
    return std::ranges::count(opener.hand, cardId) + std::ranges::count(opener.playedCards, cardId) > 0 ? 0 : -1;
}

std::optional<Cards> PairedGame::getOpenedCards() const {
    if (handOpener == -1) return std::nullopt;
    return getPlayerById(handOpener).hand;
}

std::optional<Cards> PairedGame::getPairCards(int playerId) const {
    if (handOpener == -1 || playerId != handOpener) return std::nullopt;
    return getPlayerById(trumper).hand;
}

int PairedGame::getTurnWinner(int playerId) const {
    // Partners sit opposite, so seats 1 and 3 both give 1, and seats 2 and 4 both give 2.
    return std::min(playerId, getPlayerById(playerId).partnerId);
}

int PairedGame::assignRoundPoints(int currentPoint, int bid) {
    // With a highest bid of 8, a side bound to 8 scores -8 for 7 tricks and 9 for 9.
    return currentPoint < bid ? -getMaxBidOnGame() : currentPoint;
}

void PairedGame::updateMinBid(int bidWinner) {
    BatakBase::updateMinBid(bidWinner);
    const BatakPlayer& winner = getPlayerById(bidWinner);
    // Copied after the base has run, so the partner gets the winner's bid as it stands then.
    seat(winner.partnerId).bid = winner.bid;
}

void PairedGame::fireOnTrumpSelected(const SelectTrumpSuitModel& selectTrump) {
    BatakBase::fireOnTrumpSelected(selectTrump);
    const BatakPlayer& winner = getPlayerById(trumper);
    // Set before the events go out, so a listener that asks for the opened cards gets them.
    handOpener = winner.partnerId;
    fire(&IBatakGame::onOpenHand, {handOpener, getPlayerById(handOpener).hand});
    fire(&IBatakGame::onPairHand, {handOpener, winner.hand});
}

}  // namespace tessel::offline
