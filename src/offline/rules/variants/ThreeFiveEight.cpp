/*
 * Replaces bidding with fixed targets and puts a card swap before the choice of trump.
 * lastRoundNegPosPoints links the rounds: assignRoundPoints fills it with tricks minus target, and
 * each exchange moves it towards zero. While a seat is above zero, setCurrentAvailableMoves offers
 * a swap to the seat from getOrder; after that DiscardGame takes over with trump, dig-in and play.
 * selectCardForSwap asks for moves again after each giver, which carries the turn to the next one.
 */
#include "offline/rules/variants/ThreeFiveEight.h"

#include <algorithm>

#include "offline/rules/bots/ThreeFiveEightAIv2.h"
#include "platform/system/Error.h"

namespace tessel::offline {
namespace {

constexpr std::array Targets{ThreeFiveEight::mostLessBidForPlayer, ThreeFiveEight::middleBidForPlayer,
                             ThreeFiveEight::mostHighBidForPlayer};

void MoveCard(int card, BatakPlayer& from, BatakPlayer& to) {
    from.removeCard(card);
    to.hand.push_back(card);
}

}  // namespace

void ThreeFiveEight::setCurrentAvailableMoves(int playerId) {
    // True only until giveTargets clears the flag for the three seats, so targets are given once a
    // round. The seat passed in is then replaced, as the targets decide who moves first.
    if (getCurrentPlayer().canSelectBid) {
        giveTargets();
        playerId = getOrder();
    }
    if (!canSwapCard()) return DiscardGame::setCurrentAvailableMoves(playerId);
    offer({.currentPlayerId = playerId, .swapCard = true, .victimPlayerAndCardCount = getShortfalls()});
}

void ThreeFiveEight::giveTargets() {
    int playerId = getRoundStarter();
    for (const int target : Targets) {
        seat(playerId).bid = target;
        seat(playerId).canSelectBid = false;
        announceBid(playerId, target, getNextPlayerId(playerId));
        playerId = getNextPlayerId(playerId);
    }
    // The loop covers three seats, so the one before the starter is the last it reached, the seat
    // with target 8.
    trumper = getPreviousPlayerId(getRoundStarter());
}

bool ThreeFiveEight::canSwapCard() const {
    // The array starts as zeros, so the first round has no swap.
    return std::ranges::max(lastRoundNegPosPoints) > 0;
}

int ThreeFiveEight::getOrder() const {
    // The trumper gives first if it has a surplus, and is also the seat to move when no swap is
    // left. Otherwise the seat after it comes before the remaining one.
    if (!canSwapCard() || getPlayerLastScore(trumper) > 0) return trumper;
    const int next = getNextPlayerId(trumper);
    return getPlayerLastScore(next) > 0 ? next : getPreviousPlayerId(trumper);
}

std::map<int, int> ThreeFiveEight::getShortfalls() const {
    std::map<int, int> shortfalls;
    for (const BatakPlayer& player : getPlayers()) {
        if (const int surplus = getPlayerLastScore(player.playerId); surplus < 0)
            shortfalls[player.playerId] = -surplus;
    }
    return shortfalls;
}

std::map<int, Cards> ThreeFiveEight::shareAmongVictims(CardSpan cards) const {
    std::map<int, Cards> shares;
    for (const auto& [victimId, shortfall] : getShortfalls()) {
        // The smaller number matters when two seats give to one: a victim short by 3 takes 1 card
        // from a giver with a surplus of 1, and the other 2 later. A victim for whom no card is
        // left still gets an empty entry.
        const CardSpan share = cards.first(std::min<size_t>(shortfall, cards.size()));
        shares[victimId].assign(share.begin(), share.end());
        cards = cards.subspan(share.size());
    }
    return shares;
}

void ThreeFiveEight::autoPlay() {
    if (!getCurrentAvailableMoves().swapCard) return DiscardGame::autoPlay();

    auto* swapper = Require(dynamic_cast<ThreeFiveEightAIv2*>(&bot()), "A bot that can swap");
    const BatakPlayer& giver = getCurrentPlayer();
    selectCardForSwap(giver.playerId, shareAmongVictims(swapper->AI(giver.hand, getPlayerLastScore(giver.playerId))));
}

void ThreeFiveEight::checkSwap(int giverId, const std::map<int, Cards>& cardsByVictim, CardSpan cards) const {
    if (cardsByVictim.empty()) throw Error("Will be swapped cards and victims cannot null");
    const AvailableMovesModel& moves = getCurrentAvailableMoves();
    if (!moves.swapCard || !moves.isCurrentPlayer(giverId)) throw Error("This player does not swap card.");
    // The whole surplus has to be given in one request.
    if (int(cards.size()) != getPlayerLastScore(giverId)) throw Error("Swappable cards count is not true");
    if (!getCurrentPlayer().holdsAll(cards)) throw Error("Player can use to himself card for swap.");
    // Compares the seats alone; how many cards are listed under each is not looked at here.
    if (!std::ranges::equal(cardsByVictim, moves.victimPlayerAndCardCount,
                            [](const auto& given, const auto& owed) { return given.first == owed.first; })) {
        throw Error("The cards must go to the seats that fell short.");
    }
}

void ThreeFiveEight::selectCardForSwap(int perpetratorPlayerId, const std::map<int, Cards>& willSwappedCardAndVictims) {
    Cards cards;
    for (const auto& [victimId, given] : willSwappedCardAndVictims)
        cards.insert(cards.end(), given.begin(), given.end());
    checkSwap(perpetratorPlayerId, willSwappedCardAndVictims, cards);

    // The lists are joined in seat order and cut anew by shortfall. For victims short by 2 and 1,
    // lists of 1 and 2 cards become 2 and 1, while a division that already fits comes back
    // unchanged.
    const std::map<int, Cards> shares = shareAmongVictims(cards);
    std::vector<SwapCardDataModel> swaps;
    for (const auto& [victimId, given] : shares) {
        swaps.push_back(exchange(perpetratorPlayerId, victimId, given, shares.size() > 1));
    }
    // Events wait until every exchange is done, so listeners find the hands and surpluses settled.
    for (const SwapCardDataModel& swap : swaps) fire(&IBatakGame::onSwapCard, swap);
    setCurrentAvailableMoves(getOrder());
}

SwapCardDataModel ThreeFiveEight::exchange(int giverId, int victimId, const Cards& givenCards, bool isCardByCard) {
    BatakPlayer& giver = seat(giverId);
    BatakPlayer& victim = seat(victimId);
    SwapCardDataModel swap{giverId, victimId, givenCards};
    // With one victim all given cards arrive before any is taken back, which changes the order of
    // the returns. If the victim's only card of the suit is the queen and it is given 7 and king,
    // it returns king, then queen; card by card it returns queen, then king.
    if (!isCardByCard) {
        for (const int card : givenCards) MoveCard(card, giver, victim);
    }
    for (const int card : givenCards) {
        if (isCardByCard) MoveCard(card, giver, victim);
        // A card of the suit is bound to be there, since the given one has already joined the
        // hand. That same card goes back if it is the victim's highest.
        swap.takenCards.push_back(Card::getMaxInSuit(Card::getSuitIdOfCard(card), victim.hand));
        MoveCard(swap.takenCards.back(), victim, giver);
    }
    // Brings both seats closer to zero by the number of cards given, which is what ends the
    // swapping. Seats count from 1, the array from 0.
    lastRoundNegPosPoints[giverId - 1] -= int(givenCards.size());
    lastRoundNegPosPoints[victimId - 1] += int(givenCards.size());
    return swap;
}

// Taking 10, 4 and 2 tricks against 8, 5 and 3 gives 2, -1 and -1, so the first seat owes one card
// to each of the others next round.
int ThreeFiveEight::assignRoundPoints(int currentPoint, int bid) {
    // After a slam this is asked for one seat only, so it notes the surplus of all.
    for (const BatakPlayer& player : getPlayers()) {
        lastRoundNegPosPoints[player.playerId - 1] = player.currentPoint - player.bid;
    }
    return currentPoint - bid;
}

void ThreeFiveEight::finishGame() {
    // Without this, the surplus of the last round would open the next game with a swap.
    lastRoundNegPosPoints = {};
    DiscardGame::finishGame();
}

}  // namespace tessel::offline
