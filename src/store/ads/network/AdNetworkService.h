#pragma once

#include "platform/services/OutsideService.h"
#include "platform/system/Event.h"
#include "store/analytics/IAnalytic.h"

namespace tessel::store {

/// The ad network. It calls back on the main thread.
class IAdNetworkService : public OutsideService<IAdNetworkService> {
public:
    enum class Format { Interstitial, Rewarded };

    /// Every callback carries the ad unit id first. Those of a show carry the placement that it was given.
    struct Callbacks {
        Event<QString, AdInfo> OnLoaded;
        /// With the error.
        Event<QString, QString> OnLoadFailed;
        Event<QString, AdInfo> OnDisplayed;
        Event<QString, AdInfo> OnDisplayFailed;
        /// Rewarded ads only, before OnHidden.
        Event<QString, AdInfo> OnReceivedReward;
        Event<QString, AdInfo> OnHidden;
        Event<QString, AdInfo> OnRevenuePaid;
    };

    static IAdNetworkService& LocalProvider();

    virtual void SetSdkKey(const QString& key) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Load(Format format, const QString& adUnitId) = 0;
    virtual bool IsReady(Format format, const QString& adUnitId) const = 0;
    virtual void Show(Format format, const QString& adUnitId, const QString& placement) = 0;

    Callbacks& CallbacksOf(Format format) { return format == Format::Rewarded ? rewarded : interstitial; }

private:
    Callbacks interstitial;
    Callbacks rewarded;
};

}  // namespace tessel::store
