#pragma once

#include "platform/services/AttributionService.h"

namespace tessel {

class SetAdjustAttributeResponse;

namespace store {

/// Starts the attribution service, and tells the game server once per install where the player came from.
class AdjustHelper : public Tracked {
public:
    static void Init();

    AdjustHelper();

private:
    IAttributionService::Configuration BuildConfiguration();
    void OnAttributionChanged(const IAttributionService::Attribution& attribution);
    void OnSetNotifications();
    void TryToReport();
    void OnSetAdjustAttribute(const SetAdjustAttributeResponse& answer);

    std::optional<IAttributionService::Attribution> attributionData;
    std::optional<QString> googlePlayId;
    bool isRequestInProgress = false;
};

}  // namespace store

}  // namespace tessel
