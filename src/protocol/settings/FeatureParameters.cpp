/*
 * Reads the limits of a feature and combines those of several into one record. GetParameters looks
 * the named features up in the online game settings, drops those without a record and hands the
 * rest to Maximize or Minimize, which share Combine.
 */
#include "protocol/settings/FeatureParameters.h"

#include "app/GameManager.h"
#include "platform/system/Error.h"
#include "protocol/settings/GameSettingsViewModel.h"

namespace tessel {
namespace {

// pick is std::ranges::max or min and runs once per field, so the result can mix records: the
// maximum of finish 100, level 5 and finish 200, level 3 is finish 200, level 5. Neither accepts
// an empty range, hence the check.
template <class Pick>
FeatureParameters Combine(const std::vector<FeatureParameters>& records, Pick pick) {
    if (records.empty()) throw Error("There are no feature parameters to combine");
    return {pick(records, {}, &FeatureParameters::FinishTime).FinishTime(),
            pick(records, {}, &FeatureParameters::RequiredLevel).RequiredLevel()};
}

}  // namespace

FeatureParameters::FeatureParameters(const SFSObject& data)
    : FeatureParameters(data.Get<qint64>("ft"), data.Get<int>("rl")) {}

FeatureParameters FeatureParameters::Maximize(const std::vector<FeatureParameters>& records) {
    return Combine(records, std::ranges::max);
}

FeatureParameters FeatureParameters::Minimize(const std::vector<FeatureParameters>& records) {
    return Combine(records, std::ranges::min);
}

std::optional<FeatureParameters> FeatureParameters::GetParameters(const std::vector<FeatureName>& names) {
    return GetParameters(FeatureParameterCombineMethod::Max, names);
}

std::optional<FeatureParameters> FeatureParameters::GetParameters(FeatureParameterCombineMethod method,
                                                                  const std::vector<FeatureName>& names) {
    const auto settings = GameManager::OnlineGameSettings();
    if (!settings) return std::nullopt;

    const auto& qualifications = settings->FeatureQualifications();
    std::vector<FeatureParameters> records;
    for (const FeatureName name : names) {
        if (qualifications.contains(name)) records.push_back(qualifications.at(name));
    }
    // Returning here keeps an empty list from Combine, which would throw.
    if (records.empty()) return std::nullopt;
    return method == FeatureParameterCombineMethod::Min ? Minimize(records) : Maximize(records);
}

}  // namespace tessel
