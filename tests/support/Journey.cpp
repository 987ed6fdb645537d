/*
 * Runs the whole application inside the driver's offscreen window against local servers. The
 * constructor points the config at them, Launch writes that config out and builds the application,
 * and the remaining steps touch and wait their way through its screens on the virtual clock.
 */
#include "support/Journey.h"

#include <QJsonArray>

#include "app/startup/Application.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/system/Files.h"
#include "platform/system/Json.h"
#include "platform/system/Preferences.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

// Advance turns this into 9 frames of 1/30 second.
constexpr double popInSeconds = 0.3;

// Replaces only the interstitial settings and keeps the other published ad keys; a config that
// does not parse counts as empty.
void SetInterstitials(bool isOn) {
    LocalRemoteConfig& remote = Local<LocalRemoteConfig>();
    QJsonObject ads = Json::TryParseObject(remote.Published("ads_config")).value_or(QJsonObject());
    ads["interstitial_settings"] = QJsonObject{{"status", isOn}, {"frequency", 0}};
    remote.Publish("ads_config", Json::Write(ads));
}

}  // namespace

Journey::Journey() {
    config["smartFoxServerUrl"] = "127.0.0.1";
    config["tcpPort"] = server.Port();
    config["crmUrl"] = server.HttpUrl() + "/";
    config["checkInternetURLs"] = QJsonArray{internet.Url()};
    config["loginKey"] = server.Settings().loginKey;
}

Journey::~Journey() {
    QuitApp();
}

// Settle takes the returned count as quiet: with one request held, one pending piece of work no
// longer keeps the clock waiting.
int Journey::PollPeer() {
    server.Poll();
    return server.HeldHttpRequests();
}

void Journey::Launch() {
    const QString configFile = dataFolder.filePath("test-config.json");
    Files::SetDataFolder(dataFolder.path());
    Files::Write(configFile, QJsonDocument(config).toJson());
    // The exchange empties the field, so a restart does not write the language over the stored
    // preference again.
    if (!language.isEmpty()) Preferences::SetString("languageCode", std::exchange(language, {}));
    SetInterstitials(wantsInterstitials);
    hasAskedToQuit = false;

    application = std::make_unique<Application>(Window(), Application::Options{configFile, dataFolder.path()});
    Stage::Current().SetCapture([this] { return Grab(); });
    Stage::Current().OnQuitRequested.AddListener(static_cast<Tracked*>(this), [this] { hasAskedToQuit = true; });
}

void Journey::StartApp() {
    Launch();
    WaitForMenu(Menus::Login);
}

void Journey::SignIn() {
    if (!application) StartApp();
    Tap("Login/Guest");
    WaitFor([] { return MenuManager::IsMenuShowing(Menus::MainLobby); }, "the lobby");
    Advance(popInSeconds);
}

void Journey::WatchVideo() {
    WaitFor("SandboxAd/Earned");
    Tap("SandboxAd/Close");
}

void Journey::QuitApp() {
    application.reset();
}

void Journey::RestartApp() {
    QuitApp();
    StartApp();
}

void Journey::WaitForMenu(Menus menu, double patience) {
    // A menu that shows beneath another does not count; it must be the current one too.
    const auto isInFront = [menu] { return MenuManager::IsMenuShowing(menu) && MenuManager::CurrentMenu() == menu; };
    WaitFor(isInFront, "the screen " + EnumName(menu), patience);
    Advance(popInSeconds);
}

}  // namespace tessel
