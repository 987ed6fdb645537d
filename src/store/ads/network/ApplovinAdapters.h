/*
 * Connects one ad unit of the network service to the interstitial or rewarded base class. The
 * shared template subscribes to the service's callbacks for its format, drops those meant for
 * other ads, and turns the rest into state changes and base events. The two subclasses supply the
 * matching rule, the show call and the report at the end. Loading and showing are requests only;
 * their results arrive later through the callbacks.
 */
#pragma once

#include "store/ads/network/AdNetworkService.h"
#include "store/ads/objects/BaseOfAd.h"

namespace tessel::store {

/// What the two adapters share: one unit of the ad network behind one of the ad bases.
template <class Base, IAdNetworkService::Format format>
class ApplovinAd : public Base {
public:
    AD_NETWORKS Network() const override { return AD_NETWORKS::APPLOVIN_MAX; }
    bool IsInitialized() const override { return IAdNetworkService::Instance().IsInitialized(); }
    bool IsLoaded() const override {
        // After a failed display this stays false even if the network says ready, so the next
        // _Show starts a load instead of repeating the failure.
        return !isNeedForceLoad && IAdNetworkService::Instance().IsReady(format, adUnitId);
    }

protected:
    ApplovinAd(QString unitId, QString placeName) : adUnitId(std::move(unitId)), place(std::move(placeName)) {
        IAdNetworkService::Callbacks& network = IAdNetworkService::Instance().CallbacksOf(format);
        Hear(network.OnLoaded, [this] { EndLoad(true); });
        // This event carries an error text instead of an AdInfo, so Hear cannot take it.
        network.OnLoadFailed.AddListener(this, [this](const QString& id, const QString&) {
            if (IsMine(id, {})) EndLoad(false);
        });
        Hear(network.OnDisplayed, [this] {
            // Set before the event, so that a listener already finds the ad on screen.
            this->isOnScreen = true;
            this->FireOnDisplay();
        });
        Hear(network.OnHidden, [this] {
            this->isOnScreen = false;
            OnHidden();
        });
        Hear(network.OnDisplayFailed, [this] {
            isNeedForceLoad = true;
            // A failed display is reported as a failed load; no show result follows from here.
            this->FireOnLoadComplete({false, place});
        });
    }

    virtual bool IsMine(const QString& id, const QString& placement) const = 0;
    virtual void OnHidden() = 0;

    /// The network tells every adapter of everything; `then` runs for this one's ad only.
    void Hear(Event<QString, AdInfo>& callback, Callback then) {
        callback.AddListener(this, [this, then = std::move(then)](const QString& id, const AdInfo& ad) {
            if (IsMine(id, ad.placement)) then();
        });
    }

    // The place is ignored, because an adapter serves one unit and one place from its construction
    // on.
    void Load(const QString&) override {
        isNeedForceLoad = false;
        IAdNetworkService::Instance().Load(format, adUnitId);
    }

    const QString adUnitId;
    const QString place;

private:
    void EndLoad(bool isSuccess) {
        // Lowered before the event, so a listener may ask for another load at once without being
        // turned away as still loading.
        this->isLoadInProgress = false;
        this->FireOnLoadComplete({isSuccess, place});
    }

    /// The last display failed, so the network's "ready" is not believed until the next load.
    bool isNeedForceLoad = false;
};

class InterstitialApplovin : public ApplovinAd<BaseOfInterstitial, IAdNetworkService::Format::Interstitial> {
public:
    InterstitialApplovin(const QString& adUnitId, const QString& place) : ApplovinAd(adUnitId, place) {}

private:
    void Show(const QString& placement) override;
    // The unit id alone decides, whatever placement the callback names.
    bool IsMine(const QString& id, const QString&) const override { return id == adUnitId; }
    void OnHidden() override;
};

class RewardedVideoApplovin : public ApplovinAd<BaseOfRewardedVideo, IAdNetworkService::Format::Rewarded> {
public:
    RewardedVideoApplovin(const QString& adUnitId, const QString& place);

private:
    void Show(const QString&) override;
    bool IsMine(const QString& id, const QString& placement) const override;
    void OnHidden() override { CompleteLastOperation(); }
    void CompleteLastOperation();

    // Raised by the reward callback and read when the ad is hidden, so the reward has to come
    // first.
    bool lastRewardedVideoSuccess = false;
    bool lastShowCompleted = false;
};

}  // namespace tessel::store
