#pragma once

#include "platform/scene/SceneNode.h"

namespace tessel {

/// Shows its objects until the player has met all of its features. The device remembers which were met.
class NewFeatureTag : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    /// Names of NEW_FEATURES.
    SCENE_VALUE(QStringList, newFeatureTags);
    SCENE_LIST(QQuickItem, gameObjects);

public:
    NESTED_ENUM(NEW_FEATURES, VOICE_CHAT = 6);

    static bool IsNew(NEW_FEATURES feature);
    static void SetNotNew(NEW_FEATURES feature);

protected:
    void OnCreated() override;
    void OnActivated() override { Update(); }

private:
    void Update();
};

}  // namespace tessel
