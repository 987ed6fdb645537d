/*
 * Supplies the ad layer with settings and turns menu and game events into interstitial loads and
 * shows. Settings from the remote configuration or the web API are first stored in the
 * preferences, and Init reads them back from there. Online, finishing a game starts a load and its
 * completion attempts the show; offline, the load starts with the game and the show is attempted
 * at its end. Two flags, written by the menu, login and game handlers, tell whether the moment is
 * right.
 */
#include "store/ads/AdMedianHelper.h"

#include "app/GameManager.h"
#include "app/config/GameConfigs.h"
#include "app/logging/Logger.h"
#include "app/remote_config/RemoteConfigManager.h"
#include "app/vocabulary/PlatformUtils.h"
#include "app/vocabulary/Products.h"
#include "net/SFSObserver.h"
#include "net/http/HttpCrossRequest.h"
#include "net/http/HttpCrossUtils.h"
#include "net/web_api/BaseOfCrmAPI.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "platform/system/Clock.h"
#include "platform/system/Device.h"
#include "platform/system/Json.h"
#include "platform/system/Preferences.h"
#include "protocol/account/AccountViewModel.h"
#include "store/ads/AdMedian.h"
#include "store/ads/settings/AdSettingsResponseView.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::store {
namespace {

constexpr char remoteKey[] = "ads_config";

AdMedian& Admedian() {
    return *Require(GameManager::Admedian(), "The ad layer");
}

// Checks syntax only: {} passes although it may hold no usable settings. TryToRead catches that
// later, when the settings object is built.
bool IsValidJson(const QString& text) {
    return !text.isEmpty() && Log::Guard([&] { Json::Parse(text); });
}

// Gives null for empty text and for text the settings class throws on, so that callers can try the
// next source.
std::shared_ptr<AdSettingsResponseView> TryToRead(const QString& json) {
    std::shared_ptr<AdSettingsResponseView> settings;
    if (!json.isEmpty()) Log::Guard([&] { settings = std::make_shared<AdSettingsResponseView>(json); });
    return settings;
}

QUrl SettingsAddress() {
    const GameConfigs& configs = GameConfigs::Instance();
    const QVector2D screen = Stage::Current().ScreenSize();
    return HttpCrossUtils::CombineURL(configs.CrmUrl(), "public/ads-settings",
                                      {{"device_id", Device::UniqueIdentifier()},
                                       {"platform", PlatformUtils::CurrentPlatformName()},
                                       {"app-version", configs.AppVersion()},
                                       {"api-data-version", "2"},
                                       {"app_name", configs.AppNameForAdConfig()},
                                       {"operating_system", Device::OperatingSystem()},
                                       {"connection_type", int(Http::Reachability())},
                                       {"system_language", Device::SystemLanguage()},
                                       {"screen_width", int(screen.x())},
                                       {"screen_height", int(screen.y())}});
}

}  // namespace

QQmlComponent* AdMedianHelper::InHouseAdTemplate() const {
    return Templates::Find(inHouseAdTemplate);
}

// Pairs with OnDeactivated, which clears the subscriptions, so switching the node off and on does
// not leave each event handled twice.
void AdMedianHelper::OnActivated() {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(MenuManager::OnMenuChangeEvent(), this, &AdMedianHelper::OnMenuChange);
    listening.Add(hub.OnStartNewGame, this, &AdMedianHelper::OnStartNewGame);
    listening.Add(hub.OnFinishGame, this, &AdMedianHelper::OnFinishGame);
    listening.Add(hub.OnLogin, this, &AdMedianHelper::OnLogin);
    listening.Add(Admedian().OnInterstitialLoadCompleteEvent, this, &AdMedianHelper::OnInterstitialLoadComplete);
    listening.Add(Admedian().OnInterstitialShowCompleteEvent, this, &AdMedianHelper::OnInterstitialShowComplete);
}

void AdMedianHelper::OnStarted() {
    RemoteConfigManager::GetConfigAsync(remoteKey, QString(), this, [this](const QString& json) {
        // A reply that is not valid JSON is refused here and leaves the stored settings alone, so
        // the Init that follows can still start from those of an earlier run.
        SetAdSettings(json);
        Init();
    });
}

QString AdMedianHelper::AdSettings() {
    const QString stored = Preferences::GetString(AD_SETTINGS_KEY);
    // Checked again on reading, since the preference may be absent or unreadable; an empty result
    // sends Init to its second source.
    return IsValidJson(stored) ? stored : QString();
}

void AdMedianHelper::SetAdSettings(const QString& json) {
    if (!IsValidJson(json)) return Logger::LogError("AdConfig data is not correct format ", LOG_TAGS::ADS);
    Preferences::SetString(AD_SETTINGS_KEY, json);
}

// Called before every load as well as after settings arrive, so a start that found none is made up
// for later. Once the ad layer is running it returns at once: settings stored after that are used
// only by a later ad layer.
void AdMedianHelper::Init() {
    if (Admedian().IsInit()) return;
    auto settings = TryToRead(AdSettings());
    if (!settings) settings = TryToRead(RemoteConfigManager::GetConfig(remoteKey, QString()));
    if (!settings)
        return Logger::LogWarning("There are no ad settings yet; the next request tries again", LOG_TAGS::ADS);
    // This node is also the IInHouseAd, and provides the template and parent for in-house ads.
    Admedian().Init(std::move(settings), this);
}

Routine AdMedianHelper::FetchSettings() {
    constexpr int attempts = 3;
    constexpr double secondsBetweenAttempts = 5;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        // Taken before sending, so attempts are spaced from start to start: a request that fails
        // after 2 seconds is followed by a wait of 3, not 5.
        const double nextAttemptAt = Clock::RealSeconds() + secondsBetweenAttempts;
        // The address is built anew for each attempt, so the connection type it reports is the
        // current one.
        const auto request = std::make_shared<HttpCrossRequest>(SettingsAddress(), nullptr);
        // The answer is kept in the preferences, so it must stay as short as the web API's own cap for it.
        request->MaxBodyBytes = BaseOfCrmAPI::BodyCapOf("public/ads-settings");
        request->Send();
        while (request->KeepWaiting()) co_await NextFrame();
        // A finished request may have no response at all, which counts as a failed attempt.
        if (request->Response() && request->Response()->IsSuccess()) {
            SetAdSettings(request->Response()->Text());
            break;
        }
        if (attempt < attempts) co_await WaitRealSeconds(nextAttemptAt - Clock::RealSeconds());
    }
    // Runs after three failures too, because stored settings or the remote configuration may still
    // be enough to start.
    Init();
}

void AdMedianHelper::LoadInterstitial(const QString& place) {
    Init();
    Admedian().LoadInterstitial(place);
}

void AdMedianHelper::LoadRewardedVideo(const QString& place) {
    Init();
    Admedian().LoadRewardedVideo(place);
}

// Offline play skips the account check, so membership does not matter there. Online, a missing
// account counts as a no, not as a player without membership.
bool AdMedianHelper::CanShowAds() const {
    if (!GameManager::IsApplicationFocus()) {
        Logger::LogInfo("Do not show Ads. Game is not on Focus", LOG_TAGS::ADS);
        return false;
    }
    if (GameManager::IsOffline()) return true;
    const auto account = GameManager::Account();
    if (account && account->CanRemoveAd()) Logger::LogInfo("User have membership . Do not Show Ad", LOG_TAGS::ADS);
    return account && !account->CanRemoveAd();
}

// Offline, the finished game must still be on the table, and checkEnteredBefore has no effect.
// Online, the player must be in the main lobby and, if the caller asks for it, have been at a game
// since the flag was last cleared.
bool AdMedianHelper::IsGoodMoment(bool checkEnteredBefore) const {
    if (GameManager::IsOffline()) return MenuManager::IsMenuShowing(Menus::GameTable) && gameFinished;
    return (entredGameTableBefore || !checkEnteredBefore) && MenuManager::CurrentMenu() == Menus::MainLobby;
}

bool AdMedianHelper::TryToShowInterstitial(const QString& place, bool checkEnteredBefore) {
    constexpr float overlaySeconds = 3;
    if (!CanShowAds() || !IsGoodMoment(checkEnteredBefore)) return false;
    // Cleared before the place is looked up, so an attempt at an unknown place uses up the visit
    // as well. An attempt at a bad moment returns earlier and keeps it.
    entredGameTableBefore = false;
    if (!Admedian().HasPlace(place)) return false;
    // The overlay is raised only for an ad that is loaded and wants it; OnInterstitialShowComplete
    // takes it down again.
    if (Admedian().IsInterstitialReady(place) && Admedian().IsInterstitialUsingLoading(place)) {
        MenuManager::Loading(true, {}, overlaySeconds);
    }
    Admedian().ShowInterstitial(place);
    return true;
}

void AdMedianHelper::OnMenuChange(const MenuChangeArgs& change) {
    const bool isAtGame = change.CurrentMenu == Menus::GameTable || change.CurrentMenu == Menus::HorseRace;
    // The flag is only raised here, never lowered, so it survives the way back to the lobby, where
    // IsGoodMoment reads it.
    if (isAtGame && !GameManager::IsOffline()) entredGameTableBefore = true;
}

void AdMedianHelper::OnStartNewGame() {
    gameFinished = false;
    // Loading at the start gives the ad the length of a game to arrive. If it completes in
    // mid-game, the attempt in OnInterstitialLoadComplete fails because gameFinished is false, and
    // OnFinishGame tries again.
    if (GameManager::IsOffline()) LoadInterstitial(EnumName(AD_PLACES::offline_game_interstitial));
}

void AdMedianHelper::OnFinishGame() {
    // Set before the attempt below, since IsGoodMoment would otherwise turn down the offline show.
    gameFinished = true;
    if (GameManager::IsOffline()) {
        TryToShowInterstitial(EnumName(AD_PLACES::offline_game_interstitial), true);
    } else if (Admedian().IsAutoLoadEnable()) {
        // Only a load: the show follows from OnInterstitialLoadComplete, and only if the player is
        // in the main lobby when the ad arrives.
        LoadInterstitial(EnumName(AD_PLACES::main_lobby_interstitial));
    }
}

void AdMedianHelper::OnInterstitialLoadComplete(const InterstitialLoadCompleteArgs& load) {
    // With false, the show does not depend on an earlier visit to a game, but focus, membership
    // and the current menu are still checked.
    if (load.IsSuccess) TryToShowInterstitial(load.Place, false);
}

void AdMedianHelper::OnInterstitialShowComplete(const InterstitialShowCompleteArgs& show) {
    if (show.UsingLoading) MenuManager::Loading(false);
}

}  // namespace tessel::store
