#pragma once

#include "app/vocabulary/Products.h"
#include "platform/sfs/SFSObject.h"

namespace tessel {

NAMED_ENUM(FeatureName, None = 0, TeamBattle = 1, TeamChest = 2, SpecialLeaderboard = 3);

/// Until when a feature runs, and the level it asks for.
class FeatureParameters {
public:
    FeatureParameters(qint64 finishTime, int requiredLevel) : finishTime(finishTime), requiredLevel(requiredLevel) {}
    explicit FeatureParameters(const SFSObject& data);

    /// Each field is taken on its own. Both throw for an empty list.
    static FeatureParameters Maximize(const std::vector<FeatureParameters>& records);
    static FeatureParameters Minimize(const std::vector<FeatureParameters>& records);

    /// Combines what the game settings say of these features. Nothing when they name none of them.
    static std::optional<FeatureParameters> GetParameters(const std::vector<FeatureName>& names);
    static std::optional<FeatureParameters> GetParameters(FeatureParameterCombineMethod method,
                                                          const std::vector<FeatureName>& names);

    /// A server time; -1 for no end.
    qint64 FinishTime() const { return finishTime; }
    int RequiredLevel() const { return requiredLevel; }

    bool operator==(const FeatureParameters&) const = default;

private:
    qint64 finishTime = 0;
    int requiredLevel = 0;
};

}  // namespace tessel
