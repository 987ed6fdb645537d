/*
 * Rebuilds a running table from one message: seats, stack, indicator, wild tiles, opened groups
 * and opening minimums.
 */
#include "protocol/okey/OkeySnapshot.h"

#include "net/SFSUtils.h"

namespace tessel::okey {

void SyncGameStateViewModel::PlayerState::Parse(const SFSObject& data) {
    BasePlayerState::Parse(data);
    stack = data.Get<std::vector<int>>("stack");
    isGoingPair = ReadOr(data, "isGoingPair", false);
    openHandScore = ReadOr(data, "openHandScore", 0);
}

SyncGameStateViewModel::OpenedGroup SyncGameStateViewModel::OpenedGroup::From(const SFSObject& data) {
    // The data is nested: the group's number lies outside, its tiles and the seat that opened it
    // inside "group".
    const auto group = data.Require<SFSObject>("group");
    return {
        .item = OpenHandItem(group.Require<std::vector<int>>("cards"), data.Get<int>("groupIndex")),
        .playerId = group.Get<int>("playerId"),
    };
}

void SyncGameStateViewModel::Parse(const SFSObject& data) {
    BaseOfSyncGameStateViewModel::Parse(data);
    // Names the Okey seat type, which PlayerStates() later asks for.
    ParsePlayerStates<PlayerState>(data);
    middleCardId = ReadOr(data, "middleCardId", 0);
    deckSize = ReadOr(data, "deckSize", 0);
    specialCardIds = ReadOr<std::vector<int>>(data, "specialCardId");
    openHandItems = SFSUtils::GetArray(ReadOr<SFSArray>(data, "openedCards"), OpenedGroup::From);
    // Minimums that are absent keep 101 and 5.
    ParseMinimums(data);
}

}  // namespace tessel::okey
