#pragma once

#include "app/vocabulary/Products.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/SceneProperties.h"

namespace tessel {

class FeatureParameters;

/// The base of a widget that follows what the server says of some features.
class FeatureItem : public SceneNode {
    Q_OBJECT
    QML_ANONYMOUS
    /// Members of FeatureName.
    SCENE_VALUE(QStringList, featureNames);
    SCENE_ENUM(FeatureParameterCombineMethod, combineMethod, FeatureParameterCombineMethod::Min);

protected:
    explicit FeatureItem(FeatureParameterCombineMethod usualMethod) : combineMethod(usualMethod) {}

    /// Nothing when the server names none of the features.
    std::optional<FeatureParameters> ServerParameters() const;
};

}  // namespace tessel
