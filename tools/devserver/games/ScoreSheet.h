#pragma once

#include "devserver/games/Game.h"

namespace tessel::devserver {

/// What a game reports when a round is over.
struct RoundResult {
    struct Side {
        int score = 0;
        /// The game's own keys of this side's row.
        SFSObject keys;
        /// Counts in the total but in no round. It replaces the last one.
        int penalty = 0;
    };

    /// From side 1.
    std::vector<Side> sides;
    /// The game's own keys of "finishround" and "finishgame".
    SFSObject keys;
};

/// The rounds of one game by side, the pot, and whether the game is over.
class ScoreSheet {
public:
    ScoreSheet(const GameKind& kind, const TableSetup& setup) : kind(kind), setup(setup) {}

    void Add(RoundResult result) { rounds.push_back(std::move(result)); }
    int RoundsPlayed() const { return int(rounds.size()); }
    std::vector<int> Scores(int side) const;
    int Place(int side) const;
    /// The rounds that were added because the top was shared.
    int ExtraRounds() const { return extraRounds; }
    /// Whether the game ends with the last round. Counts an extra round when only a tie prevents it.
    bool Conclude();

    /// False when the pot is broken already.
    bool BreakPot(int side);
    bool HasPot(int side) const { return side == potSide; }
    int PotSide() const { return potSide; }

    SFSObject Row(int side) const;
    const SFSObject& LastRoundKeys() const { return rounds.back().keys; }

private:
    int Total(int side) const;
    bool HasReachedEnd() const;

    const GameKind& kind;
    const TableSetup& setup;
    std::vector<RoundResult> rounds;
    int extraRounds = 0;
    int potSide = -1;
    int potRound = -1;
};

}  // namespace tessel::devserver
