#pragma once

#include "platform/scene/SceneNode.h"

namespace tessel::okey {

enum class OkeyMiddlePanelStates { Classic = 0, Okey101 = 1 };

/// The stack and the indicator: in the middle of a classic table, and aside at 101, where the groups need the room.
class OkeyMiddlePanel : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, classicOkeyRect);
    SCENE_REF(QQuickItem, okey101Rect);

public:
    void PanelStatus(bool status) { SetActive(status); }

    void PanelState(OkeyMiddlePanelStates panelState) {
        const QQuickItem* place = panelState == OkeyMiddlePanelStates::Classic ? classicOkeyRect : okey101Rect;
        SetPosition(Scene::Position(place));
        SetScale(Scene::Scale(place));
    }
};

}  // namespace tessel::okey
