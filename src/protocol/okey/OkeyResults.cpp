/*
 * Adds to the shared round and game results what Okey needs: the last tile and each seat's final
 * rack. Both results override GetPlayerScore so that their score lines are built as
 * OkeyPlayerScore.
 */
#include "protocol/okey/OkeyResults.h"

#include "net/SFSUtils.h"

namespace tessel::okey {

// The braces wrap the flat hand as a single group: tiles 4, 5, 6 become {{4,5,6}}, and an empty
// hand becomes one empty group.
OkeyPlayerScore::OkeyPlayerScore(int playerId, bool hasPot, int jackpotBreakRound, int place,
                                 std::vector<RoundScore> scores, std::vector<int> okeyHand)
    : PlayerScore(playerId, hasPot, jackpotBreakRound, place, std::move(scores)), okeyHand{std::move(okeyHand)} {}

// Here the hand arrives already split into groups.
OkeyPlayerScore::OkeyPlayerScore(const SFSObject& data)
    : PlayerScore(data), okeyHand(SFSUtils::GetTwoDimensionalIntList(data.Require<SFSArray>("hand"))) {}

void FinishRoundViewModel::Parse(const SFSObject& data) {
    BaseOfFinishRoundViewModel::Parse(data);
    lastTileId = data.Get<int>("lc");
}

std::shared_ptr<PlayerScore> FinishRoundViewModel::GetPlayerScore(const SFSObject& line) const {
    return std::make_shared<OkeyPlayerScore>(line);
}

void FinishGameViewModel::Parse(const SFSObject& data) {
    BaseOfFinishGameViewModel::Parse(data);
    lastTileId = data.Get<int>("lc");
}

std::shared_ptr<PlayerScore> FinishGameViewModel::GetPlayerScore(const SFSObject& line) const {
    return std::make_shared<OkeyPlayerScore>(line);
}

}  // namespace tessel::okey
