/*
 * Builds players' result lines and adds up their rounds. A line holds one RoundScore per round,
 * and TotalScore folds them with operator+.
 */
#include "protocol/table/PlayerScore.h"

#include <numeric>

#include "net/SFSUtils.h"

namespace tessel {

std::vector<RoundScore> RoundScore::FromPoints(const std::vector<int>& points) {
    std::vector<RoundScore> rounds;
    for (const int score : points) rounds.push_back({.score = score});
    return rounds;
}

// A new counter must be added here too, or totals would leave it at zero.
RoundScore RoundScore::operator+(const RoundScore& other) const {
    return {
        .score = score + other.score,
        .pistiCounter = pistiCounter + other.pistiCounter,
        .spadesBags = spadesBags + other.spadesBags,
        .spadesBonus = spadesBonus + other.spadesBonus,
    };
}

// Leaves knockoutResult at EMPTY, as it takes no value for it.
PlayerScore::PlayerScore(int playerId, bool hasPot, int jackpotBreakRound, int place, std::vector<RoundScore> scores)
    : hasPot(hasPot),
      jackpotBreakRound(jackpotBreakRound),
      playerId(playerId),
      place(place),
      scores(std::move(scores)) {}

// The message carries only points for each round, so the Pisti and Spades counters start at zero.
PlayerScore::PlayerScore(const SFSObject& data)
    : hasPot(ReadOr(data, "hasPot", false)),
      jackpotBreakRound(ReadOr(data, "jackpotBreakRound", -1)),
      knockoutResult(KNOCKOUT_RESULT(ReadOr(data, "knockoutState", 0))),
      playerId(ReadOr(data, "playerId", 0)),
      place(ReadOr(data, "place", 0)),
      scores(RoundScore::FromPoints(data.Require<std::vector<int>>("roundScores"))) {}

// Rounds of 10, -5 and 20 give a score of 25; no rounds give all zeros.
RoundScore PlayerScore::TotalScore() const {
    return std::accumulate(scores.begin(), scores.end(), RoundScore());
}

}  // namespace tessel
