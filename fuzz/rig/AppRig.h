#pragma once

#include "app/vocabulary/Games.h"
#include "support/Journey.h"

namespace tessel::fuzz {

/// Prepares Qt for an offscreen window on the virtual clock, once per fuzzer. TESSEL_VERBOSE=1 prints the log.
void StartQt(int* argc, char*** argv);

/// The whole app against the development server, as a journey drives it, for feeding it one input after another.
class AppRig : public Journey {
public:
    AppRig() = default;

    using Journey::config;
    using Journey::dataFolder;
    using Journey::language;
    using Journey::Launch;
    using Journey::server;
    using Journey::WaitForMenu;

    /// Signs in as a guest and waits for the lobby.
    void SignIn() { Journey::SignIn(); }
    /// Signs in and sits down at a table of that game, by the lobby's quick play.
    void SitDown(GAME_TYPES type);
    /// Whether the app still shows that screen in front.
    static bool IsAt(Menus menu);

    /// Lets the app handle what has arrived, and one frame pass.
    void Settle() { Step(); }

private:
    void TestBody() override {}
};

/// Keeps one rig for many inputs, and starts a new one when the last has drifted away or run long.
class RigKeeper {
public:
    using Setup = std::function<void(AppRig&)>;
    using Check = std::function<bool()>;

    RigKeeper(Setup setup, Check isUsable, int inputsPerRig = 1000);
    ~RigKeeper();

    /// A rig that passed `setup` and still passes `isUsable`.
    AppRig& Rig();

private:
    void Replace();

    Setup setup;
    Check isUsable;
    int inputsPerRig;
    int inputs = 0;
    std::unique_ptr<AppRig> rig;
};

}  // namespace tessel::fuzz
