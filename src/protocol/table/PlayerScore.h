#pragma once

#include "platform/sfs/SFSObject.h"

namespace tessel {

/// What a game meant for a player's tournament.
NAMED_ENUM(KNOCKOUT_RESULT, EMPTY = 0, WINNER = 1, REPLAY = 2, KNOCKED_OUT = 3);

/// One player's result in one round.
struct RoundScore {
    /// One round for each number, with the other counters at zero.
    static std::vector<RoundScore> FromPoints(const std::vector<int>& points);

    RoundScore operator+(const RoundScore& other) const;
    bool operator==(const RoundScore&) const = default;

    int score = 0;
    int pistiCounter = 0;
    int spadesBags = 0;
    int spadesBonus = 0;
};

/// One player's line at the end of a round or a game. Each family derives its own.
class PlayerScore {
public:
    PlayerScore(int playerId, bool hasPot, int jackpotBreakRound, int place, std::vector<RoundScore> scores);
    explicit PlayerScore(const SFSObject& data);
    virtual ~PlayerScore() = default;

    virtual RoundScore TotalScore() const;
    /// The last round; all zero before the first.
    RoundScore CurrentRoundScore() const { return scores.empty() ? RoundScore() : scores.back(); }

    bool hasPot;
    /// -1 when the player did not break the pot.
    int jackpotBreakRound;
    KNOCKOUT_RESULT knockoutResult = KNOCKOUT_RESULT::EMPTY;
    int playerId;
    /// 1 is the best.
    int place;
    std::vector<RoundScore> scores;
};

using PlayerScores = std::vector<std::shared_ptr<PlayerScore>>;

}  // namespace tessel
