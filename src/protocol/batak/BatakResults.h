#pragma once

#include "protocol/table/FinishMessages.h"

namespace tessel::batak {

/// A Batak or Spades player's line of scores.
class BatakPlayerScore : public PlayerScore {
public:
    BatakPlayerScore(int playerId, bool hasPot, int jackpotBreakRound, int place, std::vector<RoundScore> scores,
                     bool isKing);
    explicit BatakPlayerScore(const SFSObject& data);

    RoundScore TotalScore() const override;

    bool isKing = false;
    /// Spades only: zero or negative.
    int bagPenalty = 0;

private:
    void ParseBags(const SFSObject& data);
};

/// How a Spades seat's bid went this round.
struct SpadesPlayerScore {
    static SpadesPlayerScore From(const SFSObject& data);

    int playerId = 0;
    int made = 0;
    int bid = 0;
    bool blindNill = false;
};

/// A round ended.
class FinishRoundViewModel : public BaseOfFinishRoundViewModel {
public:
    /// Spades only, in the server's order.
    std::optional<std::vector<SpadesPlayerScore>> spadesMadeBid;

private:
    void Parse(const SFSObject& data) override;
    std::shared_ptr<PlayerScore> GetPlayerScore(const SFSObject& line) const override;
};

/// The game ended.
class FinishGameViewModel : public BaseOfFinishGameViewModel {
public:
    using BaseOfFinishGameViewModel::BaseOfFinishGameViewModel;

private:
    std::shared_ptr<PlayerScore> GetPlayerScore(const SFSObject& line) const override;
};

}  // namespace tessel::batak
