#pragma once

#include "protocol/table/FinishMessages.h"

namespace tessel::okey {

/// A line of scores with the rack that the seat ended on.
class OkeyPlayerScore : public PlayerScore {
public:
    /// `okeyHand` becomes one group.
    OkeyPlayerScore(int playerId, bool hasPot, int jackpotBreakRound, int place, std::vector<RoundScore> scores,
                    std::vector<int> okeyHand);
    explicit OkeyPlayerScore(const SFSObject& data);

    std::vector<std::vector<int>> okeyHand;
};

/// What an Okey result has beyond an IGameResult.
class IOkeyGameResult {
public:
    virtual ~IOkeyGameResult() = default;
    /// The tile that ended the hand.
    virtual int LastTileId() const = 0;
};

/// A round ended.
class FinishRoundViewModel : public BaseOfFinishRoundViewModel, public IOkeyGameResult {
public:
    int LastTileId() const override { return lastTileId; }

    int lastTileId = 0;

private:
    void Parse(const SFSObject& data) override;
    std::shared_ptr<PlayerScore> GetPlayerScore(const SFSObject& line) const override;
};

/// The game ended.
class FinishGameViewModel : public BaseOfFinishGameViewModel, public IOkeyGameResult {
public:
    FinishGameViewModel() = default;
    FinishGameViewModel(int lastTileId, int jackpotWinner, PlayerScores lines)
        : BaseOfFinishGameViewModel(jackpotWinner, std::move(lines)), lastTileId(lastTileId) {}

    int LastTileId() const override { return lastTileId; }

    int lastTileId = 0;

private:
    void Parse(const SFSObject& data) override;
    std::shared_ptr<PlayerScore> GetPlayerScore(const SFSObject& line) const override;
};

}  // namespace tessel::okey
