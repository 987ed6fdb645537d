#pragma once

#include "protocol/settings/RoomProperties.h"

namespace tessel::lobby::RoomOffers {

/// The game's public rooms, by rising entrance fee.
std::vector<PublicRoomPropertiesViewModel> Public(GAME_TYPES gameType);
/// Its private rooms, by rising stake.
std::vector<PrivateRoomPropertiesViewModel> Private(GAME_TYPES gameType);
/// What a private table can be played to: numbers of rounds, or scores.
std::vector<int> Targets(const PrivateRoomPropertiesViewModel& room);

/// Null for an index outside the list.
template <class Room>
const Room* At(const std::vector<Room>& rooms, int index) {
    return index >= 0 && index < std::ssize(rooms) ? &rooms[index] : nullptr;
}

}  // namespace tessel::lobby::RoomOffers
