/*
 * Picks one game's rooms out of the online settings and puts them in order of price. Public and
 * private rooms share one template and differ only in the getter that they pass as the price.
 */
#include "lobby/room_selection/RoomOffers.h"

#include "app/GameManager.h"
#include "protocol/settings/GameSettingsViewModel.h"

namespace tessel::lobby::RoomOffers {

namespace {

// Takes the list by value, so the filtering and sorting touch only its own rooms.
template <class Room, class Price>
std::vector<Room> OfGame(std::vector<Room> rooms, GAME_TYPES gameType, Price price) {
    std::erase_if(rooms, [gameType](const Room& room) { return room.GameType() != gameType; });
    // Stable, so that rooms of equal price keep the order of the settings.
    std::ranges::stable_sort(rooms, {}, price);
    return rooms;
}

}  // namespace

std::vector<PublicRoomPropertiesViewModel> Public(GAME_TYPES gameType) {
    return OfGame(GameManager::OnlineGameSettings()->PublicRooms(), gameType,
                  &PublicRoomPropertiesViewModel::EntranceCoin);
}

std::vector<PrivateRoomPropertiesViewModel> Private(GAME_TYPES gameType) {
    return OfGame(GameManager::OnlineGameSettings()->PrivateRooms(), gameType,
                  &PrivateRoomPropertiesViewModel::BetAmount);
}

std::vector<int> Targets(const PrivateRoomPropertiesViewModel& room) {
    // Any finish type other than ROUND falls through to the scores, of which only maxScore is
    // kept.
    if (room.GameFinishType() == GAME_FINISH_TYPE::ROUND) return room.RoundCounts();
    std::vector<int> scores;
    for (const auto& finish : room.FinishScores()) scores.push_back(finish.maxScore);
    return scores;
}

}  // namespace tessel::lobby::RoomOffers
