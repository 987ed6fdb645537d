#include "rig/AppRig.h"

#include <QGuiApplication>

#include "platform/system/Clock.h"
#include "platform/system/PerRun.h"
#include "platform/system/Random.h"
#include "platform/system/Tasks.h"
#include "protocol/rooms/RoomRequests.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::fuzz {
namespace {

constexpr qint64 noonOfAnOrdinaryTuesday = 1'773'144'000'000;

/// Every rig starts at the same moment with the same seed, and nothing of the one before.
void FreshRun() {
    Tasks::Abandon();
    EndRun();
    Clock::UseVirtualTime(noonOfAnOrdinaryTuesday);
    Random::Shared().Seed(1);
}

}  // namespace

void StartQt(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "UTC");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    static const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    // Lives as long as the process: libFuzzer never returns from its loop.
    new QGuiApplication(*argc, *argv);
    Log::CaptureQtMessages();
    // The inputs are wrong on purpose, so the lines that they cause would only drown the fuzzer's own.
    const auto silent = LogLevel(int(LogLevel::Exception) + 1);
    Log::SetPrintLevel(qEnvironmentVariableIsSet("TESSEL_VERBOSE") ? LogLevel::Info : silent);
    FreshRun();
}

void AppRig::SitDown(GAME_TYPES type) {
    SignIn();
    QuickPlayRequest(type, JoinPath::quick_play_from_lobby).Send();
    WaitForMenu(Menus::GameTable);
}

bool AppRig::IsAt(Menus menu) {
    return MenuManager::IsMenuShowing(menu) && MenuManager::CurrentMenu() == menu;
}

RigKeeper::RigKeeper(Setup setup, Check isUsable, int inputsPerRig)
    : setup(std::move(setup)), isUsable(std::move(isUsable)), inputsPerRig(inputsPerRig) {}

RigKeeper::~RigKeeper() {
    rig.reset();
    FreshRun();
}

AppRig& RigKeeper::Rig() {
    if (!rig || ++inputs > inputsPerRig || !isUsable()) Replace();
    rig->ForgetLog();
    return *rig;
}

void RigKeeper::Replace() {
    rig.reset();
    FreshRun();
    inputs = 0;
    rig = std::make_unique<AppRig>();
    try {
        setup(*rig);
    } catch (const std::exception& problem) {
        // Every rig starts alike, so one that cannot be set up is a fault of the fuzzer, not a finding.
        std::fprintf(stderr, "The app could not be set up: %s\n", problem.what());
        std::_Exit(2);
    }
}

}  // namespace tessel::fuzz
