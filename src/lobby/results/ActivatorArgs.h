#pragma once

#include "app/vocabulary/Games.h"
#include "platform/scene/SceneNode.h"

namespace tessel::lobby {

/// What a result is the result of.
struct ResultOccasion {
    ROOM_TYPE roomType;
    GAME_STATUSES status;
    GAME_TYPES gameType;
    bool isRoundFinish;
    bool isMultiRound;
};

/// Shows its contents only in some results. The lists hold names of members, and an empty one allows them all.
class ActivatorArgs : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QStringList, supportedRoomTypes);
    SCENE_VALUE(QStringList, supportedGameStatuses);
    SCENE_VALUE(QStringList, gameTypes);
    SCENE_VALUE(bool, willBeShownRoundOver, true);
    SCENE_VALUE(bool, willBeShownGameResult, true);
    SCENE_VALUE(bool, onlyShowMultiRoundGameResult, false);

public:
    void SetStatus(const ResultOccasion& occasion) {
        const auto allows = [](const QStringList& names, auto member) {
            return names.isEmpty() || names.contains(EnumName(member));
        };
        const bool fitsTable = allows(supportedRoomTypes, occasion.roomType) &&
                               allows(supportedGameStatuses, occasion.status) && allows(gameTypes, occasion.gameType);
        const bool fitsMoment = occasion.isRoundFinish ? willBeShownRoundOver : willBeShownGameResult;
        SetActive(fitsTable && fitsMoment && (occasion.isMultiRound || !onlyShowMultiRoundGameResult));
    }
};

}  // namespace tessel::lobby
