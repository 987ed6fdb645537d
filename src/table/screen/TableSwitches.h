#pragma once

#include "app/vocabulary/Games.h"
#include "platform/scene/SceneNode.h"
#include "table/vocabulary/GameStates.h"

// Nodes that show what is in them only at some tables or moments. The table finds them wherever they stand in its
// templates. Their lists hold names of enumeration members, and an empty list allows them all.
namespace tessel {

/// `ObjectTypeByGameType { supportedGameType: "OKEY_101"; ... }`
class ObjectTypeByGameType : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_ENUM(GAME_TYPES, supportedGameType, GAME_TYPES::SOLO);

public:
    void SetStatus(GAME_TYPES gameType) { SetActive(gameType == supportedGameType); }
};

/// `GameFeatureArgs { gameStatus: ["ONLINE"]; roomType: ["PUBLIC", "PRIVATE"]; ... }`
class GameFeatureArgs : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QStringList, gameStatus);
    SCENE_VALUE(QStringList, roomType);
    SCENE_VALUE(QStringList, gameTypes);
    /// The position in each family that is named: `({OKEY: Qt.point(0, 40)})`.
    SCENE_VALUE(QVariantMap, positionArgs);

public:
    void Update(GAME_STATUSES status, ROOM_TYPE room, GAME_TYPES gameType);
};

/// `HudArgsByState { supportedStates: ["START"]; ... }`. It is hidden until the screen has its first state.
class HudArgsByState : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QStringList, supportedStates);
    SCENE_VALUE(QStringList, supportedMainGameTypes);

public:
    HudArgsByState() { setVisible(false); }

    void Update(GAME_STATES screenState, MAIN_GAME_TYPES family);
};

}  // namespace tessel
