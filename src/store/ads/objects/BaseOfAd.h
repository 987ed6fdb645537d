#pragma once

#include "platform/system/Event.h"
#include "store/ads/objects/AdEventArgs.h"

class QQuickItem;

namespace tessel {
class Button;
}

namespace tessel::store {

/// One ad unit of one network: idle, loading, loaded, on screen, and idle again.
class BaseOfAd : public Tracked {
public:
    virtual ~BaseOfAd() = default;

    /// Only logs when the network is not ready, or the ad is loaded or loading.
    void _Load(const QString& place);
    /// Shows a loaded ad. Otherwise it starts a load, and the caller has to ask again.
    void _Show(const QString& place);

    virtual AD_NETWORKS Network() const = 0;
    virtual AD_UNIT_TYPES AdUnitType() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoaded() const { return isLoaded; }
    virtual bool IsOnScreen() const { return isOnScreen; }
    virtual bool IsLoadInProgress() const { return isLoadInProgress; }
    /// Whether the caller should cover the screen with the wait overlay while the ad shows.
    virtual bool UseLoading() const { return true; }
    virtual void Dispose() {}

    QString ToString() const;

protected:
    virtual void Load(const QString& place) = 0;
    virtual void Show(const QString& place) = 0;

    bool isLoaded = false;
    bool isOnScreen = false;
    bool isLoadInProgress = false;

private:
    /// Fills a log line's place, network and format, in that order.
    QString Describe(const char* line, const QString& place) const;
};

class BaseOfInterstitial : public BaseOfAd {
public:
    AD_UNIT_TYPES AdUnitType() const override { return AD_UNIT_TYPES::INTERSTITIAL; }

    Event<InterstitialLoadCompleteArgs> OnLoadComplete;
    Event<InterstitialShowCompleteArgs> OnShowComplete;
    Event<> OnDisplayEvent;

protected:
    void FireOnLoadComplete(const InterstitialLoadCompleteArgs& result);
    void FireOnShowComplete(const InterstitialShowCompleteArgs& result);
    void FireOnDisplay();
};

class BaseOfRewardedVideo : public BaseOfAd {
public:
    AD_UNIT_TYPES AdUnitType() const override { return AD_UNIT_TYPES::REWARDED_VIDEO; }

    Event<RewardedVideoLoadCompleteArgs> OnLoadComplete;
    Event<RewardedVideoShowCompleteArgs> OnShowComplete;
    Event<> OnDisplayEvent;

protected:
    void FireOnLoadComplete(const RewardedVideoLoadCompleteArgs& result) { OnLoadComplete.Execute(result); }
    void FireOnShowComplete(const RewardedVideoShowCompleteArgs& result) { OnShowComplete.Execute(result); }
    void FireOnDisplay() { OnDisplayEvent.Execute(); }
};

class BaseOfBanner : public BaseOfAd {
public:
    AD_UNIT_TYPES AdUnitType() const override { return AD_UNIT_TYPES::BANNER; }
    /// False when the banner is not on screen.
    bool _Destroy(const QString& place);
    virtual void Hide(const QString& place) = 0;

    Event<BannerLoadCompleteArgs> OnBannerLoadComplete;

protected:
    virtual void Destroy(const QString& place) = 0;
};

class BaseOfNativeAd : public BaseOfAd {
public:
    AD_UNIT_TYPES AdUnitType() const override { return AD_UNIT_TYPES::NATIVE; }
    virtual void Register(const QString& place, QQuickItem* view, const QList<Button*>& buttons) = 0;
    virtual void Destroy(const QString& place) = 0;

    Event<NativeAdLoadCompleteArgs> OnLoadComplete;
};

}  // namespace tessel::store
