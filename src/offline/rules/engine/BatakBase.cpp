/*
 * Drives the table around one pending move: a bid, a trump choice or a card is checked against
 * currentAvailableMoves, applied to the acting seat and announced to the listeners, after which
 * the next pending move is offered. startGame leads into startRound, which deals and opens the
 * first move. Bids pass through findNextPlayerForBid until awardBidding names a winner, who picks
 * the trump suit unless it is fixed and then leads. playCard fills the pile, finishTrick credits
 * it, and once the whole pack is played finishRound takes over.
 */
#include "offline/rules/engine/BatakBase.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "offline/rules/BaseGame.h"
#include "platform/system/Error.h"

namespace tessel::offline {
namespace {

constexpr int Pass = 0;
constexpr int MinHandValence = 5;
constexpr size_t ValenceHistorySize = 5;

bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

BatakBase::BatakBase(const BatakVariant& variant, Setup setup)
    : variant(variant),
      settings(std::move(setup.settings)),
      cardDealer(Require(std::move(setup.cardDealer), "The dealer")),
      ai(Require(std::move(setup.ai), "The bot")) {
    // Seats are added in order from 1, so seat n sits at index n - 1, which getPlayerById relies
    // on.
    for (int playerId = 1; playerId <= variant.numberOfPlayers; ++playerId) players.emplace_back(playerId);
    ai->setGame(this);
}

void BatakBase::removeListener() {
    if (!listeners.empty()) listeners.erase(listeners.begin());
}

// Seats

int BatakBase::getNextPlayerId(int playerId) const {
    return BaseGame::getNextPlayerId(playerId, getNumberOfPlayers());
}

int BatakBase::getPreviousPlayerId(int playerId) const {
    return BaseGame::getPreviousPlayerId(playerId, getNumberOfPlayers());
}

const BatakPlayer& BatakBase::getPlayerById(int playerId) const {
    if (playerId < 1 || playerId > getNumberOfPlayers()) throw Error(QString("There is no seat %1").arg(playerId));
    return players[playerId - 1];
}

// Reuses the range check of the const lookup. Dropping const is valid because this method is not
// const and neither is the players member.
BatakPlayer& BatakBase::seat(int playerId) {
    return const_cast<BatakPlayer&>(getPlayerById(playerId));
}

// Asks about the credited seat, so a seat whose tricks count for another one shares that seat's
// pot.
bool BatakBase::hasPot(int playerId) const {
    return Contains(potPlayers, getTurnWinner(playerId));
}

// Starting

void BatakBase::startGame(int starterPlayer) {
    currentRound = 0;
    extraRoundNumber = 0;
    potPlayers.clear();
    roundStarter = starterPlayer;
    fire(&IBatakGame::onStartGame, {});
    startRound();
}

// Clears what belongs to the last round before dealing. roundStarter, extraRoundNumber and
// potPlayers span rounds and are left alone. Listeners hear of the new round before its cards are
// dealt.
void BatakBase::startRound() {
    ++currentRound;
    currentAvailableMoves = {};
    firstTrump = false;
    trumpPlayable = variant.canTrumpPlayable;
    trumpSuit = variant.fixedTrumpSuit;
    trumpSuitSelected = trumpSuit != -1;
    trumper = -1;
    kingPlayer = -1;
    maxBid = variant.minBid;
    respectivelyPlayedCards.clear();
    cardsOnPile.clear();
    playedCards.clear();
    remainingCards.clear();
    for (BatakPlayer& player : players) player.resetPlayerForNewRound();

    fire(&IBatakGame::onStartRound, {roundStarter, extraRoundNumber});
    dealRound();
    setCurrentAvailableMoves(roundStarter);
}

void BatakBase::dealRound() {
    remainingCards.resize(Card::PackSize);
    std::iota(remainingCards.begin(), remainingCards.end(), 0);

    DealCardsModel deal = cardDealer->deal(variant.numberOfPlayers, variant.maxCardOnHand, variant.groundCardNumber);
    groundCards = deal.groundCards;
    // Has to come before the hands reach the seats and the listeners, since it may still change
    // who gets which hand.
    applyHandValences(deal);
    for (const PlayerHand& hand : deal.playerHands) seat(hand.playerId).receiveCards(hand.cards);
    fire(&IBatakGame::onDealCards, deal);
}

// A seat qualifies when it has a full history of five and none reaches MinHandValence: 4, 2, 3, 4,
// 1 qualifies, while 4, 2, 5, 1, 1 does not. Qualifying seats are numbered from 1 in seat order,
// so a second one asks for the second best hand.
void BatakBase::applyHandValences(DealCardsModel& deal) const {
    int luckySeats = 0;
    for (const auto& [playerId, valences] : settings.handValences) {
        // The size test must come first, because the maximum of an empty list is undefined.
        if (valences.size() == ValenceHistorySize && std::ranges::max(valences) < MinHandValence) {
            deal.giveIthBestHandTo(++luckySeats, playerId, ai->getBidCalculator());
        }
    }
}

// The pending move

void BatakBase::setCurrentAvailableMoves(int playerId) {
    const BatakPlayer& player = getPlayerById(playerId);
    AvailableMovesModel moves{.currentPlayerId = playerId};
    // The branches follow the order of a round: bid, then name trumps, then play. A bid winner
    // gets past the first one only because awardBidding has cleared canSelectBid.
    if (player.canSelectBid) {
        moves.availableBids = getAvailableBids();
    } else if (!trumpSuitSelected) {
        moves.selectTrumpSuit = true;
    } else {
        moves.availableCards = Trick::PlayableCards(player.hand, cardsOnPile, trumpSuit, trumpPlayable);
    }
    offer(std::move(moves));
}

void BatakBase::offer(AvailableMovesModel moves) {
    currentAvailableMoves = std::move(moves);
    fire(&IBatakGame::onAvailableMoves, currentAvailableMoves);
}

// Goes through the same public moves as a person would, so the bot's choice is checked too. With
// nothing pending, as after finishRound, it throws.
void BatakBase::autoPlay() {
    const BatakPlayer& player = getCurrentPlayer();
    if (!currentAvailableMoves.availableCards.empty()) {
        playCard({ai->selectCardToPlay(currentAvailableMoves.availableCards, player.playerId)});
    } else if (!currentAvailableMoves.availableBids.empty()) {
        selectBid(ai->selectBidToPlay(player.hand));
    } else if (currentAvailableMoves.selectTrumpSuit) {
        selectTrumpSuit({ai->selectTrumpToPlay(player.hand)});
    } else {
        throw Error("Auto play can not run !");
    }
}

// Bidding

std::vector<int> BatakBase::getAvailableBids() const {
    std::vector<int> bids{Pass};
    // Starts above the highest bid so far. With minBid 4 and 13 cards the first seat may pass or
    // bid 5 to 13; after a bid of 7 the next may pass or bid 8 to 13.
    for (int bid = maxBid + 1; bid <= getMaxBid(); ++bid) bids.push_back(bid);
    return bids;
}

void BatakBase::selectBid(int bid) {
    if (!Contains(currentAvailableMoves.availableBids, bid)) throw Error("Player can not  select bid");

    const int bidder = currentAvailableMoves.currentPlayerId;
    maxBid = std::max(maxBid, bid);
    seat(bidder).bid = bid;
    // Must precede the announcement: when this ends the bidding, updateMinBid rewrites the losers'
    // bids, and listeners should get the final ones.
    const int next = findNextPlayerForBid(bidder, bid);
    announceBid(bidder, bid, next);
    setCurrentAvailableMoves(next);
}

void BatakBase::announceBid(int playerId, int bid, int nextPlayerId) {
    SelectBidModel model{bid, playerId, nextPlayerId};
    for (const BatakPlayer& player : players) model.playersBids[player.playerId] = player.bid;
    fire(&IBatakGame::onSelectBid, model);
}

int BatakBase::findNextPlayerForBid(int currentPlayer, int bid) {
    // Nothing can beat this bid, so the bidding ends at once, even if some seats have not spoken
    // yet.
    if (bid == getMaxBid()) {
        kingPlayer = currentPlayer;
        return awardBidding(currentPlayer);
    }

    // A pass takes the seat out of the bidding for the rest of the round; a real bid exceeds
    // minBid and keeps it in.
    seat(currentPlayer).canSelectBid = bid > variant.minBid;
    const auto biddersLeft = std::ranges::count_if(players, &BatakPlayer::canSelectBid);
    if (biddersLeft == 0) {
        seat(roundStarter).bid = variant.minBid;
        return awardBidding(roundStarter);
    }

    int next = getNextPlayerId(currentPlayer);
    while (!seat(next).canSelectBid) next = getNextPlayerId(next);
    // A single seat left wins only if it has already bid. If three of four seats pass in turn, the
    // fourth still has no bid and gets its turn; should it then bid 5, the search comes back round
    // to it and it wins.
    return biddersLeft == 1 && seat(next).bid > Pass ? awardBidding(next) : next;
}

int BatakBase::awardBidding(int winner) {
    for (BatakPlayer& player : players) player.canSelectBid = false;
    trumper = winner;
    updateMinBid(winner);
    return winner;
}

// Scoring reads player.bid, so what the losers bid or passed is replaced here by the number of
// tricks they must take.
void BatakBase::updateMinBid(int bidWinner) {
    for (BatakPlayer& player : players) {
        if (player.playerId != bidWinner) player.bid = variant.leastHandsToBeTaken;
    }
}

void BatakBase::selectTrumpSuit(SelectTrumpSuitModel selectTrump) {
    if (!currentAvailableMoves.selectTrumpSuit) throw Error("User can not select trump !");

    const int chooser = currentAvailableMoves.currentPlayerId;
    trumpSuitSelected = true;
    trumpSuit = selectTrump.suitId;
    fireOnTrumpSelected({trumpSuit, chooser, chooser});
    setCurrentAvailableMoves(chooser);
}

void BatakBase::fireOnTrumpSelected(const SelectTrumpSuitModel& selectTrump) {
    fire(&IBatakGame::onSelectTrumpSuit, selectTrump);
}

// Tricks

void BatakBase::playCard(PlayCardModel playCardModel) {
    const int cardId = playCardModel.cardId;
    // The acting seat comes from the pending move; the seat named in the model is not used.
    const int playerId = currentAvailableMoves.currentPlayerId;
    if (!Contains(currentAvailableMoves.availableCards, cardId)) {
        throw Error(QString::number(playerId) + " Player can not play card " + Card::getCardString(cardId) + "\n");
    }

    putOnPile(seat(playerId), cardId);
    const bool isTrump = Card::IsCardTrump(cardId, trumpSuit);
    if (isTrump) trumpPlayable = true;

    const bool isTrickComplete = int(cardsOnPile.size()) == getNumberOfPlayers();
    const auto& trick = respectivelyPlayedCards.back().playedCards;
    // The pile and the trick record grow together, so a position in one fits the other: if the
    // third card wins, trick[2] names its seat, which leads next.
    const int next =
        isTrickComplete ? trick[Trick::WinningIndex(cardsOnPile, trumpSuit)].playerId : getNextPlayerId(playerId);
    fire(&IBatakGame::onPlayCardSuccess, {cardId, playerId, next});
    // The exchange comes last so that the flag is set only by a trump in a variant that announces
    // it, and the event fires once a round.
    if (isTrump && variant.isFirstTrumpAvailable && !std::exchange(firstTrump, true))
        fire(&IBatakGame::onFirstSpade, {});
    if (isTrickComplete) finishTrick(next);

    // Counts playedCards rather than empty hands, so cards buried from the ground have to be in
    // that list for the round to end.
    if (int(playedCards.size()) == Card::PackSize) {
        finishRound();
    } else {
        setCurrentAvailableMoves(next);
    }
}

void BatakBase::putOnPile(BatakPlayer& player, int cardId) {
    // An empty pile means a new trick, so its record must be opened before the card is added.
    if (cardsOnPile.empty()) respectivelyPlayedCards.emplace_back();
    respectivelyPlayedCards.back().Add(player.playerId, cardId);
    cardsOnPile.push_back(cardId);
    std::erase(remainingCards, cardId);
    playedCards.push_back(cardId);

    player.stackCard = cardId;
    player.playedCards.push_back(cardId);
    player.removeCard(cardId);
}

void BatakBase::finishTrick(int turnWinner) {
    cardsOnPile.clear();
    for (BatakPlayer& player : players) player.stackCard = Card::None;

    // The seat that won the trick and the seat that gets the point may differ. The event reports
    // the winner's id with the credited seat's points.
    BatakPlayer& credited = seat(getTurnWinner(turnWinner));
    credited.addPoint();
    breakPotIfDue(credited);
    fire(&IBatakGame::onTurnFinish, {turnWinner, credited.currentPoint});
}

void BatakBase::breakPotIfDue(BatakPlayer& player) {
    // When only the game's winner is paid, anybody may qualify; otherwise the first to break the pot keeps it.
    const size_t potWinnerSize = settings.onlyGameWinnerWinsPot ? players.size() : 1;
    // potPlayers lasts the whole game, so with one place a pot broken in round 1 stays closed to
    // the others in later rounds.
    if (player.currentPoint < settings.potThreshold || potPlayers.size() >= potWinnerSize) return;
    if (hasPot(player.playerId)) return;
    potPlayers.push_back(player.playerId);
    player.potBreakRound = currentRound;
}

// Questions from the owner

int BatakBase::isHacking(int cardId, int playerId) const {
    if (Contains(currentAvailableMoves.availableCards, cardId)) return 1;
    return Contains(getPlayerById(playerId).playedCards, cardId) ? 0 : -1;
}

SyncGameStateModel BatakBase::getGameState(int playerId) const {
    SyncGameStateModel state{
        .stack = cardsOnPile,
        .currentPlayerId = currentAvailableMoves.currentPlayerId,
        .openHandPlayerId = getHandOpener(),
        .cardDealerPlayerId = getPreviousPlayerId(roundStarter),
        .trumperPlayerId = trumper,
        .trumpSuitId = trumpSuit,
        .currentRound = currentRound,
        .pairCards = getPairCards(playerId),
        .openedCards = getOpenedCards(),
        .firstTrump = firstTrump,
    };
    for (const BatakPlayer& player : players) {
        const int id = player.playerId;
        // Only the asking seat's hand is filled in; the rows for the others carry no hand.
        if (id == playerId) state.ownCards = player.hand;
        state.playerGameStates.push_back(
            {id, player.roundScores, player.stackCard, player.bid, getWonCount(id), hasPot(id)});
    }
    return state;
}

}  // namespace tessel::offline
