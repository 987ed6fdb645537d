#pragma once

#include <QColor>

#include "platform/scene/SceneNode.h"

namespace tessel {

NAMED_ENUM(PlayerColorNames, BLUE, RED, CYAN, YELLOW, GREEN);

/// The colour of a seat or a pair. Its frame, its name plate and its score column are all tinted with it.
class PlayerColor : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_ENUM(PlayerColorNames, colorName, PlayerColorNames::BLUE);
    SCENE_VALUE(QColor, color);
};

}  // namespace tessel
