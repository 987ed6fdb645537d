#pragma once

#include <QColor>

#include "platform/scene/SceneProperties.h"
#include "platform/system/NamedEnum.h"

namespace tessel::rewards {

/// The colours of the horses. Horse ids follow their place in the race's own order, not these values.
NAMED_ENUM(HORSE_COLOR, YELLOW = 1, GREEN = 2, RED = 3, BLACK = 4, BLUE = 5, PURPLE = 6);

/// The look of one horse.
class HorseData : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_ENUM(HORSE_COLOR, colorName, HORSE_COLOR::YELLOW);
    SCENE_VALUE(QColor, color);
    SCENE_VALUE(QString, betHorseColorSprite);
    SCENE_VALUE(QString, horseHeadSprite);
    /// The folder of its running pictures under horses/.
    SCENE_VALUE(QString, artFolder);
};

}  // namespace tessel::rewards
