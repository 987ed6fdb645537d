/*
 * Drives a private AdMedian from a small panel for trying out ad places by hand. Built-in places,
 * a file or a server answer all end in Init, which builds a new mediator and refills the
 * drop-down. The load, show and destroy buttons then act on the selected place, choosing the
 * mediator call by its format.
 */
#include "store/ads/demo/AdmedianDemo.h"

#include <QFile>
#include <QUrlQuery>

#include "app/logging/Logger.h"
#include "net/web_api/BaseOfCrmAPI.h"
#include "platform/system/Clock.h"
#include "platform/system/Error.h"
#include "platform/system/Http.h"
#include "platform/system/Log.h"
#include "store/ads/settings/AdSettingsResponseView.h"

namespace tessel::store {
namespace {

// One place for each of three formats, with two units apiece. The demo passes no in-house objects,
// and AdMedian creates no banner ads, so the in-house unit and both banner units end up without an
// ad.
std::vector<AdPlace> TestPlaces() {
    using enum AD_NETWORKS;
    const AdmedianConfigs& ids = AdmedianConfigs::Instance();
    return {
        {"test_interstitial",
         0,
         AD_UNIT_TYPES::INTERSTITIAL,
         {{IN_HOUSE, {}, 2, 1}, {FB_AUDIENCE, ids.Id("facebookInterstitialId"), 2, 2}}},
        {"test_rewarded_video",
         0,
         AD_UNIT_TYPES::REWARDED_VIDEO,
         {{CHARTBOOST, {}, 2, 1}, {ENGINE, ids.EngineAdsId(), 15, 2}}},
        {"test_banner",
         0,
         AD_UNIT_TYPES::BANNER,
         {{ADMOB, ids.Id("admobBannerId"), 2, 1}, {FB_AUDIENCE, ids.Id("facebookBannerId"), 15, 2}}},
    };
}

}  // namespace

void AdmedianDemo::OnCreated() {
    loadBtn->OnClick.AddListener(this, &AdmedianDemo::OnLoadClicked);
    showBtn->OnClick.AddListener(this, &AdmedianDemo::OnShowClicked);
    destroyBtn->OnClick.AddListener(this, &AdmedianDemo::OnDestroyClicked);
    // The buttons need a selected place, so the panel stays locked until Init has found at least
    // one.
    canvasGroup->SetInteractable(false);
}

void AdmedianDemo::OnStarted() {
    Init(std::make_shared<AdSettingsResponseView>(TestPlaces(), BaseOfAdSettings(true, 0)));
}

void AdmedianDemo::Init(const std::shared_ptr<AdSettingsResponseView>& settings) {
    // A fresh mediator each time, because AdMedian::Init throws on an object that already has
    // settings.
    adMedian = std::make_unique<AdMedian>();
    adMedian->Init(settings, nullptr);
    adPlaces = settings->AdPlaces();
    canvasGroup->SetInteractable(!adPlaces.empty());
    placesDropDown->Clear();
    // Rows are added in the order of adPlaces, so a row's index is also its place's index; sorting
    // one without the other would break that match.
    for (const AdPlace& place : adPlaces)
        placesDropDown->AddItem(QString("%1 (%2)").arg(place.Name(), EnumName(place.AdUnitType())));
    // With no places there is no row 0 to select.
    if (!adPlaces.empty()) placesDropDown->SetSelectedIndex(0);
}

// The format picks the call, and a native place matches none of the three branches, so the click
// does nothing.
void AdmedianDemo::OnLoadClicked() {
    const AdPlace& place = SelectedPlace();
    if (place.AdUnitType() == AD_UNIT_TYPES::BANNER) adMedian->LoadBanner(place.Name());
    if (place.AdUnitType() == AD_UNIT_TYPES::INTERSTITIAL) adMedian->LoadInterstitial(place.Name());
    if (place.AdUnitType() == AD_UNIT_TYPES::REWARDED_VIDEO) adMedian->LoadRewardedVideo(place.Name());
}

void AdmedianDemo::OnShowClicked() {
    const AdPlace& place = SelectedPlace();
    if (place.AdUnitType() == AD_UNIT_TYPES::BANNER) adMedian->ShowBanner(place.Name());
    if (place.AdUnitType() == AD_UNIT_TYPES::INTERSTITIAL) adMedian->ShowInterstitial(place.Name());
    if (place.AdUnitType() == AD_UNIT_TYPES::REWARDED_VIDEO) adMedian->ShowRewardedVideo(place.Name());
}

void AdmedianDemo::OnDestroyClicked() {
    if (SelectedPlace().AdUnitType() != AD_UNIT_TYPES::BANNER) return Log::Error("Can not destory non Banner Ads");
    adMedian->DestroyBanner(SelectedPlace().Name());
}

void AdmedianDemo::LoadFromFile(const QString& path) {
    Log::Guard([&] {
        QFile file(path);
        if (!file.open(QFile::ReadOnly)) throw Error(path + ": " + file.errorString());
        // The text is parsed before Init is entered, so a file that cannot be opened or read as
        // settings leaves the current mediator and places in use.
        Init(std::make_shared<AdSettingsResponseView>(QString::fromUtf8(file.readAll())));
    });
}

QUrl AdmedianDemo::SettingsAddress() const {
    // Accepts the base with or without a closing slash: both "base" and "base/" become "base/ads".
    QUrl address(configBaseUrl + (configBaseUrl.endsWith('/') ? "ads" : "/ads"));
    address.setQuery(QUrlQuery{{"platform", "ios"}, {"package_name", packageName}});
    return address;
}

// The caller's waitSeconds delays only the first attempt; the variable is then reused for the
// pause before each retry.
Routine AdmedianDemo::LoadFromServer(float waitSeconds) {
    constexpr int attempts = 3;
    // Built once and sent again on each retry, so edits to the base address or package name have
    // no effect on a run already under way.
    const HttpRequest request{
        .url = SettingsAddress(), .timeoutMs = 15'000, .maxBodyBytes = BaseOfCrmAPI::BodyCapOf("public/ads-settings")};
    for (int retryCount = 1;; ++retryCount) {
        co_await WaitSeconds(waitSeconds);
        const double loadAdStartTime = Clock::RealSeconds();
        const auto transfer = HttpTransfer::Send(request);
        while (!transfer->IsDone()) co_await NextFrame();

        const HttpResponse& answer = transfer->Response();
        if (answer.IsSuccess()) {
            Logger::LogInfo(answer.Text(), LOG_TAGS::ADS);
            // Success ends the loop here, and Init replaces whatever places were shown before.
            co_return Init(std::make_shared<AdSettingsResponseView>(answer.Text()));
        }
        Logger::LogWarning(QString("The ad settings did not come: %1 %2").arg(answer.status).arg(answer.error),
                           LOG_TAGS::ADS);
        // The third failure returns before any further wait is worked out, and the mediator
        // already in use stays.
        if (retryCount == attempts) co_return Logger::LogWarning("AdSettings is failed.Init default", LOG_TAGS::ADS);
        // The interval counts from the start of the attempt. With an interval of 10 seconds, a
        // failure after 4 leaves a wait of 6, and one after 12 gives 0, since max keeps the result
        // from going negative.
        waitSeconds = float(std::max(0.0, loadAdStartTime + loadAdSettingRetryInterval - Clock::RealSeconds()));
        Logger::LogInfo(QString("AdSettings is not Loaded. Retry after %1 seconds.").arg(waitSeconds), LOG_TAGS::ADS);
    }
}

}  // namespace tessel::store
