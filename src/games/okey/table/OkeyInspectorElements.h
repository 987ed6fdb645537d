#pragma once

#include "table/layouts/GameInspectorElements.h"

namespace tessel::okey {

/// The layout of the Okey tables.
class OkeyInspectorElements : public GameInspectorElements {
    Q_OBJECT
    QML_ELEMENT

public:
    // TODO(okey): the piles, the rack, the middle stack, the opened groups, the panels, the buttons and the hints.

    SCENE_VALUE(float, takeFromDeckTime, 0.5f);
    SCENE_VALUE(float, takeFromPlayerTime, 0.5f);
    SCENE_VALUE(float, turnChangeAnimTime, 0.5f);
};

}  // namespace tessel::okey
