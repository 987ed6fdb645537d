#pragma once

#include <QQmlComponent>

#include "table/input/GameInputControl.h"
#include "table/seats/PlayerActor.h"

namespace tessel {

/// How a family fans its hand.
class CardArgs : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_VALUE(float, maxDistance, 64);
    SCENE_VALUE(float, radiusMultiplier, 2.6f);
    SCENE_VALUE(int, maxCardCountInRow, 20);
    SCENE_VALUE(float, centerOffsetY, 50);
    /// The scale of the hand's cards.
    SCENE_VALUE(float, dealCardSize, 1.15f);
    /// The tilt of the cards that lie on the table.
    SCENE_VALUE(float, cardOnTableXRotation, 20);
};

/// The places of `allPlayers` that a table of as many players as it lists uses.
class PlayersByCount : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_VALUE(QList<int>, allPlayersArrayIndex);
};

/// The root of a table's layout, and the game's way to what is in it. The common one ("Prefabs/Table/Seats") holds the
/// seats; each family derives its own ("Prefabs/Table/BATAK"), which lies above the seats and takes over their fields.
class GameInspectorElements : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    // From the common layout.
    SCENE_LIST(PlayerColor, seatColors);
    SCENE_OPTIONAL(PlayerColor, emptySeatColor);
    /// The room that the fanned hand has.
    SCENE_OPTIONAL(QQuickItem, sortRect);
    /// Near, right, far, left.
    SCENE_LIST(PlayerActor, allPlayers);
    /// One for 2, 3 and 4 players.
    SCENE_LIST(PlayersByCount, playersByCount);
    SCENE_OPTIONAL(QQmlComponent, turnItem);

    // From the family's.
    SCENE_OPTIONAL(QQuickItem, cardsDefaultParent);
    SCENE_VALUE(float, groundCardDurationTime, 0.3f);
    /// The middle of the hand's arc.
    SCENE_OPTIONAL(GamePlacement, dealCardCreatePivot);
    SCENE_OPTIONAL(GameInputControl, gameInputControl);
    /// What the tips of the table's information leave in sight where the room allows, besides the seats and the tiles.
    SCENE_LIST(QQuickItem, infoTipsKeptClear);

    void LoadInstance(const GameInspectorElements& instance) {
        seatColors = instance.seatColors;
        emptySeatColor = instance.emptySeatColor;
        sortRect = instance.sortRect;
        allPlayers = instance.allPlayers;
        playersByCount = instance.playersByCount;
    }
};

}  // namespace tessel
