/*
 * Reads the result lines of a round or a game. Both Parse methods go through ParseScores, which
 * builds each line with the virtual GetPlayerScore, so a family can supply its own class.
 */
#include "protocol/table/FinishMessages.h"

#include "net/SFSUtils.h"

namespace tessel {

void BaseOfFinishViewModel::ParseScores(const SFSArray& lines) {
    scores = SFSUtils::GetArray(lines, [this](const SFSObject& line) { return GetPlayerScore(line); });
    // Sorting by seat is stable: lines with the same playerId keep their received order.
    std::ranges::stable_sort(scores, {}, &PlayerScore::playerId);
}

std::shared_ptr<PlayerScore> BaseOfFinishViewModel::GetPlayerScore(const SFSObject& line) const {
    return std::make_shared<PlayerScore>(line);
}

void BaseOfFinishRoundViewModel::Parse(const SFSObject& data) {
    isGameFinish = ReadOr(data, "igf", false);
    ParseScores(data.Require<SFSArray>("rr"));
}

// Lines given here keep the caller's order, since only ParseScores sorts.
BaseOfFinishGameViewModel::BaseOfFinishGameViewModel(int jackpotWinner, PlayerScores lines)
    : jackpotWinner(jackpotWinner) {
    scores = std::move(lines);
}

std::shared_ptr<PlayerScore> BaseOfFinishGameViewModel::WinnerScore() const {
    // The empty check guards the dereference. For places 2, 1, 1 the second line wins.
    return scores.empty() ? nullptr : *std::ranges::min_element(scores, {}, &PlayerScore::place);
}

void BaseOfFinishGameViewModel::Parse(const SFSObject& data) {
    jackpotWinner = ReadOr(data, "potWinner", -1);
    ParseScores(data.Require<SFSArray>("scores"));
}

}  // namespace tessel
