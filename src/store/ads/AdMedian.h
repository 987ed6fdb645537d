#pragma once

#include <map>

#include "store/ads/objects/BaseOfAd.h"

namespace tessel::store {

class AdSettingsResponseView;
class IInHouseAd;

/// The ad mediation: routes a load or show at a place to that place's current unit, and moves the place on after
/// every failed load and every closed ad. A refused request only logs, and raises no event.
/// Place names are those of AD_PLACES.
class AdMedian : public Tracked {
public:
    static constexpr char DEFAULT_PLACE[] = "DEFAULT";

    /// Once per object. Without `inHouseAdObjs`, in-house units have no ad.
    void Init(std::shared_ptr<AdSettingsResponseView> adSettings, const IInHouseAd* inHouseAdObjs);
    void Dispose();

    static bool IsAdsAvailable() { return true; }
    bool IsInit() const { return settings != nullptr; }
    bool IsAutoLoadEnable() const;
    bool IsAnyFullScreenAdOn() const { return isAnyFullScreenAdOn; }
    bool HasPlace(const QString& place) const;
    bool IsRewardedVideoLoaded(const QString& place) const;
    bool IsInterstitialReady(const QString& place) const;
    bool IsInterstitialUsingLoading(const QString& place) const;

    void LoadInterstitial(const QString& place);
    void ShowInterstitial(const QString& place);
    void LoadRewardedVideo(const QString& place);
    void ShowRewardedVideo(const QString& place);

    // No network serves these two formats yet, so they end at the gate.
    void LoadBanner(const QString& place = DEFAULT_PLACE);
    void ShowBanner(const QString& place = DEFAULT_PLACE);
    void DestroyBanner(const QString& place = DEFAULT_PLACE);
    void LoadNativeAd(QQuickItem* view, const QList<Button*>& buttons, const QString& place = DEFAULT_PLACE);
    void DestoryNativeAd(const QString& place = DEFAULT_PLACE);

    Event<> OnInit;
    Event<RewardedVideoLoadCompleteArgs> OnRewardedVideoLoadCompleteEvent;
    Event<RewardedVideoShowCompleteArgs> OnRewardedVideoShowCompleteEvent;
    Event<InterstitialLoadCompleteArgs> OnInterstitialLoadCompleteEvent;
    Event<InterstitialShowCompleteArgs> OnInterstitialShowCompleteEvent;
    Event<> OnInterstitialDisplayEvent;
    Event<BannerLoadCompleteArgs> OnBannerLoadCompleteEvent;
    Event<NativeAdLoadCompleteArgs> OnNativeAdLoadCompleteEvent;

private:
    void StartNetwork(AD_NETWORKS network, const IInHouseAd* inHouseAdObjs);
    std::shared_ptr<BaseOfAd> CreateAd(const AdUnit& unit) const;
    void ListenTo(BaseOfAd* ad);

    bool PassesGate(const QString& place, AD_UNIT_TYPES format) const;
    /// The ad of the place's current unit, when it has one of that format.
    template <class Ad>
    Ad* CurrentAd(const QString& place) const;
    void Request(const QString& place, AD_UNIT_TYPES format, void (BaseOfAd::*operation)(const QString&));
    void MoveOnIfFailed(const AdLoadCompleteArgs& load);

    void OnInterstitialLoad(const InterstitialLoadCompleteArgs& load);
    void OnInterstitialDisplay();
    void OnInterstitialShowComplete(const InterstitialShowCompleteArgs& show);
    void OnRewardedVideoLoad(const RewardedVideoLoadCompleteArgs& load);
    void OnRewardedVideoDisplay() { isAnyFullScreenAdOn = true; }
    void OnRewardedVideoShowComplete(const RewardedVideoShowCompleteArgs& show);
    void OnBannerLoad(const BannerLoadCompleteArgs& load);
    void OnNativeAdLoad(const NativeAdLoadCompleteArgs& load);

    std::shared_ptr<AdSettingsResponseView> settings;
    std::map<AdUnitPtr, std::shared_ptr<BaseOfAd>> ads;
    /// Every in-house unit shares this one.
    std::shared_ptr<BaseOfInterstitial> inHouseAd;
    bool isAnyFullScreenAdOn = false;
};

}  // namespace tessel::store
