#pragma once

#include "platform/scene/widgets/Picture.h"

namespace tessel {

/// One picture of a UIImageGroup, and its art for each state. An empty name leaves the picture its own `source`.
class UIImageElement : public QObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, image);
    SCENE_VALUE(QStringList, graphic);

public:
    void SetState(int value);
};

/// Gives its pictures the art of the current state.
class UIImageGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "elements")
    SCENE_LIST(UIImageElement, elements);

public:
    int State() const { return state; }
    /// Throws for a negative state.
    void SetState(int value);

private:
    int state = -1;
};

}  // namespace tessel
