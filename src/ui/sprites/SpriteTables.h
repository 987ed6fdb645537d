#pragma once

#include "app/vocabulary/Games.h"
#include "app/vocabulary/Products.h"
#include "platform/scene/SceneProperties.h"

namespace tessel {

/// One row of a template's table of pictures. `sprite` names packaged art.
class SpriteEntry : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_VALUE(QString, sprite);
};

/// The picture of a product kind.
class SpriteByProduct : public SpriteEntry {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_ENUM(PRODUCT_TYPES, productType, PRODUCT_TYPES::CHIP);
};

/// The picture of a game.
class SpriteByGameType : public SpriteEntry {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_ENUM(GAME_TYPES, gameType, GAME_TYPES::SOLO);
};

/// The picture of a game family.
class SpriteByMainGameType : public SpriteEntry {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_ENUM(MAIN_GAME_TYPES, gameType, MAIN_GAME_TYPES::BATAK);
};

/// The picture of a mission kind, or of one detail of it.
class SpriteByMissionType : public SpriteEntry {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The name of a MissionType.
    SCENE_VALUE(QString, missionType);
    SCENE_VALUE(int, detail, -1);
};

/// The picture of a chest, locked or open.
class ChestSprites : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_VALUE(int, chestIndex, 0);
    SCENE_VALUE(bool, isLocked, false);
    /// Packaged art.
    SCENE_VALUE(QString, spr);
};

}  // namespace tessel
