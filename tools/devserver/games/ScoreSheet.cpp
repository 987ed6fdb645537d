/*
 * Keeps one result per round and works out totals, places and the end of the game from them on
 * demand. Add must come before Conclude and Row, because both read the last round. The pot and the
 * count of extra rounds are stored apart.
 */
#include "devserver/games/ScoreSheet.h"

#include <numeric>

namespace tessel::devserver {

std::vector<int> ScoreSheet::Scores(int side) const {
    std::vector<int> scores;
    for (const RoundResult& round : rounds) scores.push_back(round.sides.at(side - 1).score);
    return scores;
}

int ScoreSheet::Total(int side) const {
    const std::vector<int> scores = Scores(side);
    // Needs at least one round. Scores of 60 and 72 with a last penalty of -100 total 32.
    return std::reduce(scores.begin(), scores.end()) + rounds.back().sides.at(side - 1).penalty;
}

int ScoreSheet::Place(int side) const {
    // Only strictly better totals count, so ties share a place: 90, 90 and 40 give 1, 1 and 3 when
    // the highest wins.
    int place = 1;
    for (int other = 1; other <= kind.Sides(); ++other) {
        if (kind.lowestTotalWins ? Total(other) < Total(side) : Total(other) > Total(side)) ++place;
    }
    return place;
}

bool ScoreSheet::HasReachedEnd() const {
    if (setup.roundCount > 0) return RoundsPlayed() >= setup.roundCount;
    for (int side = 1; side <= kind.Sides(); ++side) {
        if (Total(side) >= setup.finishMax || (setup.finishMin != 0 && Total(side) <= setup.finishMin)) return true;
    }
    return false;
}

// Call it once per round, since every call on a tie raises the count.
bool ScoreSheet::Conclude() {
    if (!HasReachedEnd()) return false;
    int leaders = 0;
    for (int side = 1; side <= kind.Sides(); ++side) leaders += Place(side) == 1;
    if (leaders > 1) ++extraRounds;
    return leaders == 1;
}

bool ScoreSheet::BreakPot(int side) {
    if (potSide != -1) return false;
    potSide = side;
    // The running round is not added yet: with two rounds stored this gives 3.
    potRound = RoundsPlayed() + 1;
    return true;
}

SFSObject ScoreSheet::Row(int side) const {
    return SFSObject(rounds.back().sides.at(side - 1).keys)
        .Put("playerId", side)
        .Put("place", Place(side))
        .Put("roundScores", Scores(side))
        .Put("hasPot", HasPot(side))
        .Put("jackpotBreakRound", HasPot(side) ? potRound : -1);
}

}  // namespace tessel::devserver
