// The app as players run it: its own process, in a real window on a private X display, with the platform and the
// renderer that it chooses itself, used by the display's mouse. Its screens must look as the offscreen journeys draw
// them, and a still lobby must draw no more than its countdowns need.

#include <QDir>

#include "devserver/games/TablesFeature.h"
#include "platform/system/Clock.h"
#include "support/Journey.h"
#include "support/RealWindow.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

/// Most of a screen's blocks of 40 x 40 pixels match: a countdown, a name or antialiasing moves a few, while a black
/// window or a missing layer moves most of them.
constexpr double mostDifferentShare = 0.1;
/// The offer's and the wheel's countdowns each show another second once a second, each on the beat of its own start;
/// anything that keeps drawing for itself draws dozens. (A wheel that is ready to spin turns, so the lobby rests only
/// while it counts down.)
constexpr double mostLobbyFramesPerSecond = 2.5;
constexpr double stillSeconds = 4;
/// The table's tip about the team's cup hides after three seconds.
constexpr double tableSettleSeconds = 5;

const QStringList screens{"lobby", "store", "table"};

class RealWindowJourney : public Journey {
protected:
    RealWindowJourney() {
        // A table whose seats stay empty waits as it is drawn.
        server.Get<devserver::TablesFeature>().script.fillsSeats = false;
    }

    /// The run's language, which the real window's app takes from its locale as a phone's app would.
    const QString phoneLanguage = PhoneLanguage(language);

    /// The same steps offscreen, on the virtual clock, for the pictures to compare with.
    std::map<QString, QImage> DrawOffscreen() {
        std::map<QString, QImage> pictures;
        SignIn();
        Skip(3);
        pictures["lobby"] = Grab();
        Tap("MainLobby/StoreBtn");
        WaitForMenu(Menus::Store);
        Skip(2);
        pictures["store"] = Grab();
        Back();
        WaitForMenu(Menus::MainLobby);
        Tap("Game_BIDDING/QuickPlay");
        WaitForMenu(Menus::GameTable);
        Skip(tableSettleSeconds);
        pictures["table"] = Grab();
        QuitApp();
        return pictures;
    }

    /// Keeps both pictures, or the real one alone, where TESSEL_GALLERY names a folder, to look at.
    static void Keep(const QString& name, const QImage& offscreen, const QImage& real) {
        const QDir gallery(qEnvironmentVariable("TESSEL_GALLERY"));
        if (!qEnvironmentVariableIsSet("TESSEL_GALLERY") || !gallery.mkpath(".")) return;
        if (!offscreen.isNull()) offscreen.save(gallery.filePath("real-window-" + name + "-offscreen.png"), "PNG", 70);
        real.save(gallery.filePath("real-window-" + name + ".png"), "PNG", 70);
    }
};

TEST_F(RealWindowJourney, SignsInByTheMouseLooksAsOffscreenAndRestsInTheLobby) {
    const std::map<QString, QImage> offscreen = DrawOffscreen();

    Clock::UseMachineTime();
    devserver::DevServer peer{{.loginKey = "journey-key"}};
    peer.Get<devserver::TablesFeature>().script.fillsSeats = false;
    // The shape of the offscreen pictures, which the gallery may choose.
    const XDisplay display(Window().size());
    RealWindow app(display, peer, {}, {phoneLanguage});
    app.Start();
    std::map<QString, QImage> real;

    app.SignInAsGuest();
    // The wheel button rocks once after the lobby comes, and then rests.
    app.Pass(stillSeconds);
    const double lobbyFramesPerSecond = app.FramesPerSecondOver(stillSeconds);
    real["lobby"] = app.Screenshot();
    // "items N pictures N shown_mb X hidden_mb X largest_hidden_kb N"
    const QList<QByteArray> weight = app.Weigh().split(' ');

    app.Tap("MainLobby/StoreBtn");
    app.WaitFor("Store/ChipsTab");
    app.Pass(2);
    real["store"] = app.Screenshot();
    app.Back();
    app.Tap("Game_BIDDING/QuickPlay");
    app.WaitFor("GameTable");
    app.Pass(tableSettleSeconds);
    real["table"] = app.Screenshot();

    EXPECT_LE(lobbyFramesPerSecond, mostLobbyFramesPerSecond) << "a still lobby keeps drawing";
    ASSERT_EQ(weight.size(), 10) << weight.join(' ').toStdString();
    EXPECT_GT(weight[1].toInt(), 100) << "the lobby's items";
    EXPECT_GT(weight[3].toInt(), 0) << "the lobby's pictures";
    EXPECT_GT(weight[5].toDouble(), 1) << "the pixels of the lobby's pictures";
    // The measure tells screens apart, and a black window from any.
    QImage black(real.at("lobby").size(), QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_GT(ShareOfDifferentBlocks(offscreen.at("lobby"), black), 0.5);
    EXPECT_GT(ShareOfDifferentBlocks(offscreen.at("lobby"), real.at("store")), mostDifferentShare);
    for (const QString& name : screens) {
        Keep(name, offscreen.at(name), real.at(name));
        EXPECT_LE(ShareOfDifferentBlocks(offscreen.at(name), real.at(name)), mostDifferentShare)
            << name.toStdString() << " looks otherwise in the real window";
    }
}

TEST_F(RealWindowJourney, AStillLobbyWithNoSecondsToShowDrawsNoFrame) {
    Clock::UseMachineTime();
    devserver::DevServer peer{{.loginKey = "journey-key"}};
    LeaveTheLobbyNoSecondsToCount(peer);
    const XDisplay display;
    RealWindow app(display, peer, {}, {phoneLanguage});
    app.Start();
    app.SignInAsGuest();
    app.Pass(stillSeconds);
    ASSERT_TRUE(app.Reach("MainLobby/StoreBtn").has_value());
    EXPECT_FALSE(app.Reach("MainLobby/FortuneWheelBtn_General").has_value()) << "the wheel still counts down";
    EXPECT_EQ(app.FramesPerSecondOver(stillSeconds), 0) << "a still lobby keeps drawing";
    Keep("still-lobby", {}, app.Screenshot());
}

}  // namespace
// A lobby that waits with a spin turns its wheel once a loop, 30 steps a second while it turns, and rests between:
// the window's frame loop steps some 60 times a second, and each frame that it draws walks the whole lobby.
TEST_F(RealWindowJourney, ALobbyThatWaitsWithASpinTurnsItsWheelAndRestsBetweenItsTurns) {
    Clock::UseMachineTime();
    devserver::DevServer peer{{.loginKey = "journey-key"}};
    peer.Player().SetVariables({{"next_spin_time", Clock::UtcMs() - 1000}});
    const XDisplay display;
    RealWindow app(display, peer, {}, {phoneLanguage});
    app.Start();
    app.SignInAsGuest();
    app.Pass(2);
    // A whole loop: a turn of 1.6 s and 7.4 s at rest. The countdowns of seconds add their own few frames.
    const double framesPerSecond = app.FramesPerSecondOver(9);
    EXPECT_GE(framesPerSecond, 3) << "the wheel turns in the lobby";
    EXPECT_LE(framesPerSecond, 12) << "the wheel never rests, or is drawn at every step of the window";
    Keep("lobby-wheel-turning", {}, app.Screenshot());
}

}  // namespace tessel
