// The files that the app reads from its data folder, in any state, on the way to its first screen.
//
// An input is one or more files: a byte that chooses which, then its content up to a zero byte. The app then starts
// on that folder and has to reach the login screen or the lobby; from the login screen it signs in as a guest.

#include "app/config/GameConfigs.h"
#include "app/error_reports/ErrorLogFile.h"
#include "app/localization/LocalizationConfigs.h"
#include "platform/system/CredentialStore.h"
#include "platform/system/Files.h"
#include "platform/system/Json.h"
#include "platform/system/PerRun.h"
#include "platform/system/Preferences.h"
#include "rig/AppRig.h"
#include "rig/FuzzedInput.h"
#include "ui/navigation/MenuManager.h"

namespace {

using namespace tessel;
using namespace tessel::fuzz;

// The last is the configuration: not in the data folder, but it too is a file that the app is given and reads.
constexpr std::array files{"preferences.json",
                           "LocalizationConfig.json",
                           "english.json",
                           "turkish.json",
                           "expTra.dat",
                           "credentials/seed",
                           "credentials/66616365626f6f6b5f6c6f67696e5f63726564656e7469616c73",
                           "identity.json",
                           "configuration.json"};
constexpr size_t configuration = files.size() - 1;

/// The app starts with a configuration that it can read; the rig's own keys stay, so that it reaches its server.
void Configure(AppRig& rig, const QString& path) {
    GameConfigs::Instance().OverrideFromFile(path);
    const QJsonObject read = Json::ReadFile(path).value_or(QJsonObject());
    for (const QString& key : read.keys()) {
        if (!rig.config.contains(key)) rig.config[key] = read[key];
    }
}

/// Reads each file as its reader does, before the app starts and reads them again.
void ReadDirectly() {
    Preferences::GetString("languageCode");
    Preferences::GetFloat("musicVolume");
    LocalizationConfigs::LoadFromCacheOrResource();
    const ErrorLogFile errors(Files::DataPath("expTra.dat"), 10);
    errors.DeleteIfOversized();
    const QStringList records = errors.GetExceptions();
    errors.PushLog("{}");
    errors.Remove(records);
    CredentialStore::Get("facebook_login_credentials");
}

bool HasStarted() {
    return AppRig::IsAt(Menus::Login) || MenuManager::IsMenuShowing(Menus::MainLobby);
}

/// The sign-in reads more of what is stored. The stored state may rightly keep the player from it, by an age gate
/// or an update that the configuration asks for, so only a crash counts here.
void SignInAsAGuest(AppRig& rig) {
    if (!AppRig::IsAt(Menus::Login)) return;
    try {
        rig.Tap("Login/Guest");
        rig.WaitFor([] { return MenuManager::IsMenuShowing(Menus::MainLobby); }, "the lobby", 5);
        rig.Advance(1);
    } catch (const Error&) {
        // As above.
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RigKeeper keeper([](AppRig&) {}, [] { return true; });
    AppRig& rig = keeper.Rig();
    // The language is whatever the stored preferences say.
    rig.language.clear();
    Files::SetDataFolder(rig.dataFolder.path());

    FuzzedInput input(data, size);
    bool isConfigured = false;
    while (!input.IsEmpty()) {
        const size_t file = input.Byte() % files.size();
        Files::Write(Files::DataPath(files[file]), input.Piece());
        isConfigured = isConfigured || file == configuration;
    }
    ReadDirectly();
    if (isConfigured) Configure(rig, Files::DataPath(files[configuration]));
    EndRun();

    try {
        rig.Launch();
        rig.WaitFor(HasStarted, "the first screen");
        rig.Advance(0.5);
    } catch (const Error& problem) {
        std::fprintf(stderr, "The app did not start: %s\n", problem.what());
        std::abort();
    }
    SignInAsAGuest(rig);
    return 0;
}
