#pragma once

#include "platform/scene/SceneNode.h"

namespace tessel {

/// Hides its objects on the named platforms.
class DeactivateByPlatform : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(QQuickItem, gos);
    SCENE_VALUE(QStringList, deactivatePlatforms);

protected:
    void OnCreated() override;
};

/// An object that shows only on the named platforms or, when `state` is false, only on the others.
class ItemByPlatform : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_VALUE(bool, state, true);
    SCENE_REF(QQuickItem, go);
    SCENE_VALUE(QStringList, platforms);
};

/// Applies its rules when it is created.
class SetActiveByPlatform : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(ItemByPlatform, items);

protected:
    void OnCreated() override;
};

/// An object that shows only while all its conditions hold or, when `state` is false, only while they do not.
class ItemByGameStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Names of GAME_STATUSES, TESSEL_APP and GAME_TYPES. An empty list is no condition.
    SCENE_VALUE(QStringList, statuses);
    SCENE_VALUE(QStringList, activeApps);
    SCENE_VALUE(QStringList, activeGames);

public:
    SCENE_VALUE(bool, state, true);
    SCENE_REF(QQuickItem, go);

    bool ConditionsHold() const;
};

/// Applies its rules on each activation.
class SetActiveByGameStatus : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(ItemByGameStatus, items);

public:
    void UpdateStatus();

protected:
    void OnActivated() override { UpdateStatus(); }
};

}  // namespace tessel
