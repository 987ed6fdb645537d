/*
 * Turns one group entry of the settings into a TableSetup. What both room types share is read
 * first, then the end of the game, whose keys depend on the finish type and the room type.
 * `finishIndex` counts only for a private room.
 */
#include "devserver/games/TableSetup.h"

namespace tessel::devserver {

TableSetup TableSetup::FromGroup(const SFSObject& group, ROOM_TYPE roomType, int finishIndex) {
    TableSetup setup{.gameType = GAME_TYPES(group.Get<int>("gameType")),
                     .roomType = roomType,
                     .groupId = group.Get<QString>("gameGroupId"),
                     .betAmount = group.Get<int>("betAmount"),
                     .potReward = group.Get<int>("jackpot"),
                     .teamCup = group.Get<int>("teamCup"),
                     .voiceChat = group.Get<bool>("voiceChat")};
    const bool isPrivate = roomType == ROOM_TYPE::PRIVATE;
    if (GAME_FINISH_TYPE(group.Get<int>("finishType")) == GAME_FINISH_TYPE::ROUND) {
        setup.roundCount =
            isPrivate ? group.Get<std::vector<int>>("roundCounts").at(finishIndex) : group.Get<int>("roundCount");
        return setup;
    }
    // A private group lists its ends as rows, a public one holds its single pair itself.
    // roundCount stays 0 on this path, which marks a game played to a score.
    const SFSObject limits = isPrivate ? group.Get<SFSArray>("finishPoints").GetSFSObject(finishIndex) : group;
    setup.finishMax = limits.Get<int>(isPrivate ? "max" : "finishMax");
    setup.finishMin = limits.Get<int>(isPrivate ? "min" : "finishMin");
    return setup;
}

}  // namespace tessel::devserver
