#pragma once

#include "platform/scene/SceneNode.h"

namespace tessel {

/// On activation, shows the objects meant for the current language: `languageArgs: [{languageCode: "english", go:
/// id}]`.
class LocallizationObjectUpdater : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QVariantList, languageArgs);

protected:
    void OnActivated() override;
};

}  // namespace tessel
