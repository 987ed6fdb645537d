/*
 * Turns the configured names into enum members and has their parameters combined into one set,
 * afresh on each call.
 */
#include "ui/features/FeatureItem.h"

#include "protocol/settings/FeatureParameters.h"

namespace tessel {

std::optional<FeatureParameters> FeatureItem::ServerParameters() const {
    std::vector<FeatureName> features;
    for (const QString& name : featureNames) features.push_back(TemplateEnum<FeatureName>(this, name));
    return FeatureParameters::GetParameters(combineMethod, features);
}

}  // namespace tessel
