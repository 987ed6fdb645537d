// How BatakBase closes a round and a game.

#include <algorithm>

#include "offline/rules/engine/BatakBase.h"

namespace tessel::offline {
namespace {

constexpr int MadeKingBidScore = 1000;

}  // namespace

// The round is scored first so that the limit check sees totals including it. A tie for first
// place at the limit adds an extra round instead of ending the game. The starter moves on and the
// pending move is cleared before listeners are told.
void BatakBase::finishRound() {
    scoreRound();
    for (BatakPlayer& player : players) player.onFinishRound();

    bool isGameFinished = hasReachedScoreLimit();
    if (isGameFinished && isTiedAtTheTop()) {
        ++extraRoundNumber;
        isGameFinished = false;
    }
    roundStarter = getNextPlayerId(roundStarter);
    currentAvailableMoves.clearAvailableMoves();

    fire(&IBatakGame::onFinishRound, {getGameScores(), extraRoundNumber, isGameFinished});
    if (isGameFinished) finishGame();
}

void BatakBase::finishGame() {
    fire(&IBatakGame::onFinishGame, {getGameScores()});
}

void BatakBase::scoreRound() {
    const auto tookEveryTrick = [this](const BatakPlayer& player) { return player.currentPoint == getMaxBid(); };
    const bool isSlam = std::ranges::any_of(scoredPlayers(), tookEveryTrick);
    // The king bid belongs to the bidder's side, whichever partner made it.
    const int kingSide = kingPlayer == -1 ? -1 : getTurnWinner(kingPlayer);

    // With 13 tricks, a king bid scores 1000 for all 13 and -13 for 12 or fewer. When a side takes
    // every trick, the other sides get the punishment score, except a failed king bidder, who
    // still gets -13. Otherwise the variant's assignRoundPoints decides.
    for (int playerId = 1; playerId <= variant.groupCount; ++playerId) {
        BatakPlayer& player = seat(playerId);
        int score = variant.kingPunishmentPoint;
        if (playerId == kingSide) {
            score = tookEveryTrick(player) ? MadeKingBidScore : -getMaxBid();
        } else if (!isSlam || tookEveryTrick(player)) {
            score = assignRoundPoints(player.currentPoint, player.bid);
        }
        player.roundScores.push_back(score);
        player.takenPointOnRounds.push_back(player.currentPoint);
    }
}

bool BatakBase::hasReachedScoreLimit() const {
    return std::ranges::any_of(scoredPlayers(), [this](const BatakPlayer& player) {
        const int total = player.getTotalScore();
        // With both limits left at 0 any total meets one of them, so the game ends at the first
        // round without a tie for first.
        return total >= settings.finishAtScoreMax || total <= settings.finishAtScoreMin;
    });
}

bool BatakBase::isTiedAtTheTop() const {
    return std::ranges::count(getGameScores(), 1, &FinishGameScore::place) > 1;
}

std::vector<FinishGameScore> BatakBase::getGameScores() const {
    std::vector<FinishGameScore> scores;
    for (const BatakPlayer& player : scoredPlayers()) {
        scores.push_back({.playerId = player.playerId,
                          .roundScores = player.roundScores,
                          .totalScore = player.getTotalScore(),
                          .bids = player.allBids,
                          .takenHandsOnRounds = player.takenPointOnRounds,
                          .jackpotBreakRound = player.potBreakRound});
    }
    // Stable, so seats with equal totals stay in seat order.
    std::ranges::stable_sort(scores, std::greater(), &FinishGameScore::totalScore);

    for (size_t index = 0; index < scores.size(); ++index) {
        FinishGameScore& score = scores[index];
        const bool sharesPlace = index > 0 && scores[index - 1].totalScore == score.totalScore;
        // Equal totals share a place and the next one skips: 50, 30, 30, 10 gives places 1, 2, 2,
        // 4.
        score.place = sharesPlace ? scores[index - 1].place : int(index) + 1;
        score.hasPot = hasPot(score.playerId) && (index == 0 || !settings.onlyGameWinnerWinsPot);
    }
    return scores;
}

}  // namespace tessel::offline
