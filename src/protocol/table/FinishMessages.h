#pragma once

#include "net/ServerResponse.h"
#include "protocol/table/PlayerScore.h"

namespace tessel {

/// What the result screen reads of a finished round or game.
class IGameResult {
public:
    virtual ~IGameResult() = default;
    virtual const PlayerScores& Scores() const = 0;
};

/// What the end of a round and the end of a game share: a line for each seat. Read as they stand, before any table
/// has said how its family reads them, the lines are plain scores.
class BaseOfFinishViewModel : public ServerResponse, public IGameResult {
public:
    const PlayerScores& Scores() const override { return scores; }

    /// By seat when parsed.
    PlayerScores scores;

protected:
    void ParseScores(const SFSArray& lines);
    virtual std::shared_ptr<PlayerScore> GetPlayerScore(const SFSObject& line) const;
};

/// A round ended.
class BaseOfFinishRoundViewModel : public BaseOfFinishViewModel {
public:
    /// The round also ends the game.
    bool isGameFinish = false;

protected:
    void Parse(const SFSObject& data) override;
};

/// The game ended.
class BaseOfFinishGameViewModel : public BaseOfFinishViewModel {
public:
    BaseOfFinishGameViewModel() = default;
    BaseOfFinishGameViewModel(int jackpotWinner, PlayerScores lines);

    /// The first line with the best place; null when there are no lines.
    std::shared_ptr<PlayerScore> WinnerScore() const;

    /// The seat that won the pot, -1 for none.
    int jackpotWinner = -1;

protected:
    void Parse(const SFSObject& data) override;
};

}  // namespace tessel
