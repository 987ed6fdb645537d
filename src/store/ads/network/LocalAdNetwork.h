#pragma once

#include <set>

#include "platform/services/LocalService.h"
#include "store/ads/network/AdNetworkService.h"

namespace tessel::store {

/// Shows a sandbox ad. Its operations are "InitializeSdk", "Load" and "Show", each of which can be told to fail.
class LocalAdNetwork : public IAdNetworkService, public LocalService {
public:
    void SetSdkKey(const QString& key) override { Record("SetSdkKey"); }
    void InitializeSdk() override;
    bool IsInitialized() const override { return isInitialized; }
    void Load(Format format, const QString& adUnitId) override;
    bool IsReady(Format format, const QString& adUnitId) const override { return ready.contains({format, adUnitId}); }
    void Show(Format format, const QString& adUnitId, const QString& placement) override;

private:
    void Present(Format format, const AdInfo& ad);

    std::set<std::pair<Format, QString>> ready;
    bool isInitialized = false;
};

}  // namespace tessel::store
