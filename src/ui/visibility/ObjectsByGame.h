#pragma once

#include "app/vocabulary/Games.h"
#include "platform/scene/SceneNode.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel {

/// An object that belongs to one game.
class UIConfigsByGameType : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_ENUM(GAME_TYPES, gameType, GAME_TYPES::SOLO);
    SCENE_REF(QQuickItem, gameObject);
};

/// Shows and hides, together with itself, the objects of the game that is on the table.
class UIStateLinker : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(UIConfigsByGameType, objects);

public:
    void SetObjectsActive(bool isActive);

protected:
    void OnActivated() override { SetObjectsActive(true); }
    void OnDeactivated() override { SetObjectsActive(false); }
};

/// An object that belongs to some game families.
class StateByMainGame : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(QQuickItem, gameObject);
    /// Names of MAIN_GAME_TYPES.
    SCENE_VALUE(QStringList, supportedGameTypes);
};

/// On each activation, shows the first of its objects that suits the table's game family.
class UIUpdaterByMainGame : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(StateByMainGame, statesByGame);

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    UIUpdaterByState uiUpdater;
};

}  // namespace tessel
