/*
 * Turns the server's end-of-round and end-of-game data into score lines. Both view models override
 * GetPlayerScore to build a BatakPlayerScore, so a line is read the same way in either message.
 * Bag data, when present, is merged into the rounds that the base constructor has already set up,
 * and the penalty is kept apart until the total is asked for.
 */
#include "protocol/batak/BatakResults.h"

#include "net/SFSUtils.h"
#include "platform/system/Error.h"
#include "protocol/table/CardLists.h"

namespace tessel::batak {

BatakPlayerScore::BatakPlayerScore(int playerId, bool hasPot, int jackpotBreakRound, int place,
                                   std::vector<RoundScore> scores, bool isKing)
    : PlayerScore(playerId, hasPot, jackpotBreakRound, place, std::move(scores)), isKing(isKing) {}

BatakPlayerScore::BatakPlayerScore(const SFSObject& data) : PlayerScore(data), isKing(ReadOr(data, "isKing", false)) {
    // The presence of this key decides whether the bag lists are read at all; without it the
    // penalty stays 0 and the rounds are left as the base class read them.
    if (data.ContainsKey("bagPenalty")) ParseBags(data);
}

void BatakPlayerScore::ParseBags(const SFSObject& data) {
    const auto bags = data.Require<std::vector<int>>("roundBags");
    // The loop below indexes `scores` by bag position, so a longer list must be refused first. A
    // shorter one is fine: 3 bags for 5 rounds leave the last two rounds untouched.
    if (bags.size() > scores.size()) throw Error("\"roundBags\" names more rounds than were played");
    const std::vector<int> bonuses = CardLists::ReadParallel(data, "extraScores", bags.size());

    bagPenalty = ReadOr(data, "bagPenalty", 0);
    for (size_t round = 0; round < bags.size(); ++round) {
        scores[round].spadesBags = bags[round];
        scores[round].spadesBonus = bonuses[round];
    }
}

RoundScore BatakPlayerScore::TotalScore() const {
    // The penalty belongs to the whole game and to no single round. With a base score of 120 and a
    // penalty of -100, the total's score is 20.
    return PlayerScore::TotalScore() + RoundScore{.score = bagPenalty};
}

SpadesPlayerScore SpadesPlayerScore::From(const SFSObject& data) {
    return {
        .playerId = data.Get<int>("id"),
        .made = data.Get<int>("won"),
        .bid = data.Get<int>("bid"),
        .blindNill = data.Get<bool>("blind"),
    };
}

void FinishRoundViewModel::Parse(const SFSObject& data) {
    BaseOfFinishRoundViewModel::Parse(data);
    if (const auto bids = data.Find<SFSArray>("pb")) spadesMadeBid = SFSUtils::GetArray(*bids, SpadesPlayerScore::From);
}

std::shared_ptr<PlayerScore> FinishRoundViewModel::GetPlayerScore(const SFSObject& line) const {
    return std::make_shared<BatakPlayerScore>(line);
}

std::shared_ptr<PlayerScore> FinishGameViewModel::GetPlayerScore(const SFSObject& line) const {
    return std::make_shared<BatakPlayerScore>(line);
}

}  // namespace tessel::batak
