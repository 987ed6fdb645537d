#pragma once

#include "platform/scene/animation/ClipAnimator.h"

namespace tessel {

/// Draws the trump's announcement above the table between its clip's "SetSiblingTop" and "PutBack" cues.
/// It stands among what the announcement shows, so that each new one starts from the usual place.
class TrumpAnimEvents : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, announcement);
    SCENE_REF(ClipAnimator, animator);

public:
    void SetSiblingTop();

protected:
    void OnCreated() override;
    void OnActivated() override { PutBack(); }

private:
    void PutBack();

    int defaultSiblingIndex = 0;
    QPointer<QQuickItem> defaultParent;
};

}  // namespace tessel
