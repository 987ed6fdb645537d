/*
 * Reads the part of a table snapshot that the families share. Parse does not fill playerStates;
 * ParsePlayerStates does, given the family's own seat type.
 */
#include "protocol/table/BaseOfSyncGameStateViewModel.h"

#include "net/SFSUtils.h"
#include "protocol/table/CardLists.h"

namespace tessel {

void BaseOfSyncGameStateViewModel::BasePlayerState::Parse(const SFSObject& data) {
    playerId = data.Get<int>("playerId");
    gift = ReadOr(data, "gift", 0);
    hasPot = ReadOr(data, "hasPot", false);
    // Gives one entry per finished number in the array; currentRoundScore is not set here.
    scores = RoundScore::FromPoints(data.Require<std::vector<int>>("scores"));
}

void BaseOfSyncGameStateViewModel::Parse(const SFSObject& data) {
    currentPlayerId = ReadOr(data, "currentPlayerId", 1);
    cardDealerPlayerId = ReadOr(data, "cardDealerPlayerId", 1);
    ownCards = CardLists::ReadSortedIfPresent(data, "ownCards");
    availableMovesRemainingTime = ReadTime(data, "availableMovesRemainingTime");
    availableMovesTotalTime = ReadTime(data, "availableMovesTotalTime");
}

// The clamp comes after the fallback: -300 becomes 0, and a missing key 10,000.
int BaseOfSyncGameStateViewModel::ReadTime(const SFSObject& data, QAnyStringView key) {
    return std::max(ReadOr(data, key, 10'000), 0);
}

}  // namespace tessel
