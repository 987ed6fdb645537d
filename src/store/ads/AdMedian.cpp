/*
 * Holds one table from ad unit to ad object and answers each load or show by asking the settings
 * which unit a place stands on now. Init must come first, as it fills the table and subscribes to
 * every ad in it; until then the queries answer false and requests end at the gate. Results return
 * through the private handlers, which advance the place in the settings and pass the event on to
 * outside listeners. The order of those two steps differs by format and decides which unit a
 * listener's repeated request reaches. One shared flag, raised on display and lowered on show
 * completion, keeps a second full-screen ad from starting.
 */
#include "store/ads/AdMedian.h"

#include "app/GameManager.h"
#include "app/config/GameConfigs.h"
#include "app/logging/Logger.h"
#include "platform/system/Error.h"
#include "platform/system/Log.h"
#include "store/ads/in_house/InterstitialInHouseAd.h"
#include "store/ads/network/ApplovinAdapters.h"
#include "store/ads/settings/AdSettingsResponseView.h"

namespace tessel::store {
namespace {

using enum AD_UNIT_TYPES;

void LogInfo(const QString& message) {
    Logger::LogInfo(message, LOG_TAGS::ADS);
}

void WarnOfUnsupported(const AdUnit& unit) {
    // In the order of AD_UNIT_TYPES.
    constexpr std::array warnings{"%1 is not supported or disabled from settings for Banner.",
                                  "%1 is not supported or disabled from settings for Interstitial.",
                                  "%1 is not supported or disabled from settings for Rewarded Video.",
                                  "%1 is not supported or disabled from settings for Native Ad."};
    // The enum value is the index, so a new format needs its own text here; at() throws for a
    // value of 4 or more instead of reading past the array.
    Logger::LogWarning(QString(warnings.at(size_t(unit.AdUnitType))).arg(EnumName(unit.AdNetwork)), LOG_TAGS::ADS);
}

}  // namespace

// Runs in a fixed order: settings, networks, ads, then OnInit. Listeners of OnInit can therefore
// request an ad at once.
void AdMedian::Init(std::shared_ptr<AdSettingsResponseView> adSettings, const IInHouseAd* inHouseAdObjs) {
    if (!adSettings) throw Error("Ad settings can not be NULL");
    // The settings pointer doubles as the initialised mark that IsInit reads. Nothing resets it,
    // not even Dispose, so new settings need a new object.
    if (settings) throw Error("Already initiliazed !");
    settings = std::move(adSettings);
    LogInfo("Admedian initializing.....\n" + settings->ToString());

    // Networks start before any ad is created because CreateAd hands out the in-house ad that
    // StartNetwork makes. In the other order every in-house unit would be reported as unsupported.
    for (const AD_NETWORKS network : settings->AdNetworks()) Log::Guard([&] { StartNetwork(network, inHouseAdObjs); });
    for (const AD_UNIT_TYPES format : {INTERSTITIAL, BANNER, REWARDED_VIDEO, NATIVE}) {
        for (const AdUnitPtr& unit : settings->GetAdUnits(format)) {
            // Each unit has a guard of its own, so one whose ad throws on creation does not cost
            // the units after it.
            Log::Guard([&] {
                const std::shared_ptr<BaseOfAd> ad = CreateAd(*unit);
                // A unit without an ad stays out of the table, and CurrentAd gives null while a
                // place stands on it.
                if (!ad) return WarnOfUnsupported(*unit);
                ListenTo(ad.get());
                // The key is the unit pointer, not its id or place, so a lookup needs the same
                // pointer from the settings that was stored here.
                ads[unit] = ad;
            });
        }
    }
    LogInfo("Admedian is initialized and ready !");
    OnInit.Execute();
}

// Networks other than these two need no start of their own here and pass through without effect.
void AdMedian::StartNetwork(AD_NETWORKS network, const IInHouseAd* inHouseAdObjs) {
    if (network == AD_NETWORKS::APPLOVIN_MAX) {
        // The key has to be in place before the SDK is initialised, which reads it.
        IAdNetworkService::Instance().SetSdkKey(GameConfigs::Instance().ApplovinSdkKey());
        IAdNetworkService::Instance().InitializeSdk();
    } else if (network == AD_NETWORKS::IN_HOUSE && inHouseAdObjs) {
        inHouseAd = std::make_shared<InterstitialInHouseAd>(*InHouseAd::Init(*inHouseAdObjs));
        LogInfo("IN_HOUSE SDK is initialized !");
    }
}

// Null means that the unit cannot be served. An in-house unit yields the shared interstitial,
// itself null when Init got no in-house objects. For other networks only the format counts: a
// rewarded unit becomes a RewardedVideoApplovin whichever network it names, while a banner or
// native unit gives null.
std::shared_ptr<BaseOfAd> AdMedian::CreateAd(const AdUnit& unit) const {
    if (unit.AdNetwork == AD_NETWORKS::IN_HOUSE) return unit.AdUnitType == INTERSTITIAL ? inHouseAd : nullptr;
    if (unit.AdUnitType == INTERSTITIAL) return std::make_shared<InterstitialApplovin>(unit.AdUnitId, unit.Place);
    if (unit.AdUnitType == REWARDED_VIDEO) return std::make_shared<RewardedVideoApplovin>(unit.AdUnitId, unit.Place);
    return nullptr;
}

// The events are declared on the format classes with different argument types, so the cast finds
// the format before subscribing. A new format needs a branch here, or its results would reach no
// one.
void AdMedian::ListenTo(BaseOfAd* ad) {
    if (auto* interstitial = dynamic_cast<BaseOfInterstitial*>(ad)) {
        interstitial->OnLoadComplete.AddListener(this, &AdMedian::OnInterstitialLoad);
        interstitial->OnShowComplete.AddListener(this, &AdMedian::OnInterstitialShowComplete);
        interstitial->OnDisplayEvent.AddListener(this, &AdMedian::OnInterstitialDisplay);
    } else if (auto* video = dynamic_cast<BaseOfRewardedVideo*>(ad)) {
        video->OnLoadComplete.AddListener(this, &AdMedian::OnRewardedVideoLoad);
        video->OnShowComplete.AddListener(this, &AdMedian::OnRewardedVideoShowComplete);
        video->OnDisplayEvent.AddListener(this, &AdMedian::OnRewardedVideoDisplay);
    } else if (auto* banner = dynamic_cast<BaseOfBanner*>(ad)) {
        banner->OnBannerLoadComplete.AddListener(this, &AdMedian::OnBannerLoad);
    } else if (auto* native = dynamic_cast<BaseOfNativeAd*>(ad)) {
        native->OnLoadComplete.AddListener(this, &AdMedian::OnNativeAdLoad);
    }
}

void AdMedian::Dispose() {
    if (GameManager::IsApplicationQuit()) return;
    for (const auto& [unit, ad] : ads) ad->Dispose();
}

bool AdMedian::IsAutoLoadEnable() const {
    return settings && settings->IsAutoLoadEnable();
}

bool AdMedian::HasPlace(const QString& place) const {
    return settings && settings->GetAdPlace(place);
}

template <class Ad>
Ad* AdMedian::CurrentAd(const QString& place) const {
    // HasPlace also covers the time before Init, so the settings are only dereferenced when they
    // exist and know the place.
    const auto found = HasPlace(place) ? ads.find(settings->GetCurrentAdUnitByPlace(place)) : ads.end();
    // The cast makes the format part of the lookup: asking for a banner at a place whose current
    // unit is an interstitial gives null, the same as having no ad.
    return found != ads.end() ? dynamic_cast<Ad*>(found->second.get()) : nullptr;
}

bool AdMedian::IsRewardedVideoLoaded(const QString& place) const {
    const auto* video = CurrentAd<BaseOfRewardedVideo>(place);
    return video && video->IsLoaded();
}

bool AdMedian::IsInterstitialReady(const QString& place) const {
    const auto* interstitial = CurrentAd<BaseOfInterstitial>(place);
    return interstitial && interstitial->IsLoaded();
}

bool AdMedian::IsInterstitialUsingLoading(const QString& place) const {
    const auto* interstitial = CurrentAd<BaseOfInterstitial>(place);
    return interstitial && interstitial->UseLoading();
}

// The full-screen flag stops interstitials and videos only, so a banner or native request still
// goes on to the settings, which have the last word.
bool AdMedian::PassesGate(const QString& place, AD_UNIT_TYPES format) const {
    if (isAnyFullScreenAdOn && (format == INTERSTITIAL || format == REWARDED_VIDEO)) {
        LogInfo("Ad on Screen.Wait until it is close");
        return false;
    }
    if (!settings) LogInfo("It is not Inited yet");
    return settings && settings->CanShowAd(place, format);
}

// Load and show share this path; the member pointer selects which of the two is run.
void AdMedian::Request(const QString& place, AD_UNIT_TYPES format, void (BaseOfAd::*operation)(const QString&)) {
    if (!PassesGate(place, format)) return;
    if (auto* ad = CurrentAd<BaseOfAd>(place)) return (ad->*operation)(place);
    if (format != REWARDED_VIDEO) return;
    Log::Exception(Error("Invalid rewarded video on " + place));
    // Reached when the current rewarded unit has no ad, for example an in-house one. A load moves
    // the place on so that the next request tries another unit, but raises no event; a show leaves
    // the place where it is.
    if (operation == &BaseOfAd::_Load) settings->NextAd(false, place);
}

void AdMedian::LoadInterstitial(const QString& place) {
    Request(place, INTERSTITIAL, &BaseOfAd::_Load);
}

void AdMedian::ShowInterstitial(const QString& place) {
    Request(place, INTERSTITIAL, &BaseOfAd::_Show);
}

void AdMedian::LoadRewardedVideo(const QString& place) {
    Request(place, REWARDED_VIDEO, &BaseOfAd::_Load);
}

void AdMedian::ShowRewardedVideo(const QString& place) {
    Request(place, REWARDED_VIDEO, &BaseOfAd::_Show);
}

void AdMedian::LoadBanner(const QString& place) {
    Request(place, BANNER, &BaseOfAd::_Load);
}

void AdMedian::ShowBanner(const QString& place) {
    Request(place, BANNER, &BaseOfAd::_Show);
}

void AdMedian::DestroyBanner(const QString& place) {
    auto* banner = CurrentAd<BaseOfBanner>(place);
    // A banner can only be found once settings are set, hence no check on them. The place keeps
    // its unit when _Destroy returns false.
    if (banner && banner->_Destroy(place)) settings->NextAd(true, place);
}

void AdMedian::LoadNativeAd(QQuickItem* view, const QList<Button*>& buttons, const QString& place) {
    auto* native = PassesGate(place, NATIVE) ? CurrentAd<BaseOfNativeAd>(place) : nullptr;
    if (!native) return;
    // The view and buttons are registered before the load starts, so the ad already has them when
    // the load completes.
    native->Register(place, view, buttons);
    native->_Load(place);
}

void AdMedian::DestoryNativeAd(const QString& place) {
    auto* native = CurrentAd<BaseOfNativeAd>(place);
    if (!native) return;
    native->Destroy(place);
    settings->NextAd(true, place);
}

void AdMedian::MoveOnIfFailed(const AdLoadCompleteArgs& load) {
    // The handlers are subscribed in Init, after settings is set, so it cannot be null here.
    // NextAd gets false after a failed load and true after an ad was shown or destroyed.
    if (!load.IsSuccess) settings->NextAd(false, load.Place);
}

void AdMedian::OnInterstitialLoad(const InterstitialLoadCompleteArgs& load) {
    // Moving on first means that a listener which loads again from the event asks for the unit the
    // place has moved to, not the one that just failed.
    MoveOnIfFailed(load);
    OnInterstitialLoadCompleteEvent.Execute(load);
}

void AdMedian::OnInterstitialDisplay() {
    isAnyFullScreenAdOn = true;
    OnInterstitialDisplayEvent.Execute();
}

void AdMedian::OnInterstitialShowComplete(const InterstitialShowCompleteArgs& show) {
    // The flag is lowered and the place advanced before the event goes out. A listener that loads
    // the next ad from it would otherwise be refused at the gate as if this ad were still open.
    isAnyFullScreenAdOn = false;
    settings->NextAd(true, show.Place);
    OnInterstitialShowCompleteEvent.Execute(show);
}

// Unlike an interstitial, a failed video moves on only afterwards: a listener that asks again retries the same unit.
void AdMedian::OnRewardedVideoLoad(const RewardedVideoLoadCompleteArgs& load) {
    LogInfo("Admedian OnRewardedVideoLoad : " + load.ToString());
    OnRewardedVideoLoadCompleteEvent.Execute(load);
    MoveOnIfFailed(load);
}

void AdMedian::OnRewardedVideoShowComplete(const RewardedVideoShowCompleteArgs& show) {
    LogInfo("Admedian OnRewardedVideoShowComplete : " + show.ToString());
    isAnyFullScreenAdOn = false;
    // Unlike an interstitial, a closed video can keep its unit: the place advances only when the
    // ad's own result allows it.
    if (show.CanGoNextNetwork) settings->NextAd(true, show.Place);
    OnRewardedVideoShowCompleteEvent.Execute(show);
}

void AdMedian::OnBannerLoad(const BannerLoadCompleteArgs& load) {
    OnBannerLoadCompleteEvent.Execute(load);
    MoveOnIfFailed(load);
}

void AdMedian::OnNativeAdLoad(const NativeAdLoadCompleteArgs& load) {
    OnNativeAdLoadCompleteEvent.Execute(load);
    MoveOnIfFailed(load);
}

}  // namespace tessel::store
