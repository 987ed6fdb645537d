#pragma once

#include <QColor>

#include "platform/scene/SceneNode.h"

namespace tessel {

/// How one highlight colours a card.
class CardHighlight : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    NESTED_ENUM(HIGHLIHTS, DEFAULT, NON_PLAYABLE, SWAP_NEW, SWAP_SAME, BLUFF, MELD);
    NESTED_ENUM(ICON_STATE, EMPTY, MARK_ICON, MELD_ICON);

    SCENE_ENUM(HIGHLIHTS, colorName, HIGHLIHTS::DEFAULT);
    SCENE_VALUE(QColor, markColor, Qt::transparent);
    /// Multiplies the face and the back.
    SCENE_VALUE(QColor, backColor, Qt::white);
    /// Lies over them.
    SCENE_VALUE(QColor, filterColor, Qt::transparent);
    SCENE_ENUM(ICON_STATE, iconState, ICON_STATE::EMPTY);
};

/// The size of a card in some game families, and how far it rises when selected.
class ConfigByGame : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_VALUE(QStringList, games);
    SCENE_VALUE(QSizeF, size);
    SCENE_VALUE(float, selectedYMoveAmount, 0);
};

}  // namespace tessel
