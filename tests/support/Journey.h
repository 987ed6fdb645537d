#pragma once

#include <QJsonObject>
#include <QTemporaryDir>

#include "app/vocabulary/Menus.h"
#include "devserver/DevServer.h"
#include "support/SceneTest.h"
#include "support/TinyWebServer.h"

namespace tessel {

class Application;

/// The real app on a fresh data folder, used as a player would.
/// TESSEL_SIZE (1280x720) and TESSEL_LANGUAGE (turkish) change how the screenshots look.
class Journey : public DrivenTest {
protected:
    Journey();
    ~Journey() override;

    /// Starts the app and waits for its first screen.
    void StartApp();
    /// Only starts it: the loading scene is showing.
    void Launch();
    /// Starts the app unless it runs, signs in as a guest and waits for the lobby, which a popup may cover.
    void SignIn();
    /// Watches the rewarded video that is about to show to its end, and closes it.
    void WatchVideo();
    void QuitApp();
    /// The data folder and the server stay as they are.
    void RestartApp();
    bool HasAskedToQuit() const { return hasAskedToQuit; }

    /// Waits until that screen is in front and has settled.
    void WaitForMenu(Menus menu, double patience = usualPatience);

    /// Overrides the packaged configuration from the next start on.
    QJsonObject config;
    /// Stored as the player's choice before the first start; empty leaves it to the app.
    QString language = qEnvironmentVariable("TESSEL_LANGUAGE", "turkish");
    /// Interstitials would cover the end of every game, so only a journey about them gets them.
    bool wantsInterstitials = false;
    QTemporaryDir dataFolder;
    /// The app's peer, on free ports that `config` names. See docs/devserver.md.
    devserver::DevServer server{{.loginKey = "journey-key"}};
    /// Stands for the internet, which the app probes before it signs in: it stays up when the server goes down.
    TinyWebServer internet;

    int PollPeer() override;

private:
    std::unique_ptr<Application> application;
    bool hasAskedToQuit = false;
};

}  // namespace tessel
