#pragma once

#include <QQuickItem>

#include "platform/scene/SceneProperties.h"

namespace tessel {

/// Paints its graphics (anything with a `color`) in the colour of the current state.
class UIColorGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QVariantList, colors);
    SCENE_LIST(QQuickItem, graphics);

public:
    int State() const { return state; }
    /// Throws for a state without a colour.
    void SetState(int value);

private:
    int state = -1;
};

}  // namespace tessel
