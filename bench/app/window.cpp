// The app as players run it: the release program in a real window on a private X display, with the platform and
// the renderer that it chooses, signed in by the display's mouse against a devserver in this process. It prints how
// soon the window comes, what the login screen weighs, what a still lobby and a table in play cost, what a lobby with
// nothing to count in seconds costs and what the lobby that ./run shows a newcomer costs; and, where KPat is
// installed, the same for it on the same display. With "growth" it plays only a stretch of screens and tables and
// tells how memory goes over it.

#include <signal.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QThread>
#include <string_view>
#include <vector>

#include "AppRig.h"
#include "devserver/games/TablesFeature.h"
#include "support/RealWindow.h"

namespace {

using namespace tessel;
using namespace tessel::bench;

constexpr double stillSeconds = 10;
/// The first round opens everything once; what the later ones add is growth.
constexpr int warmUpRounds = 1;
/// TESSEL_ROUNDS sets another number, for a longer stretch; a slope needs two rounds after the warm-up.
constexpr int usualRounds = 4;
constexpr int fewestRounds = warmUpRounds + 2;
/// Whole games, shortened: one round each, a second for each move, and the others' pauses at half their length.
constexpr int roundsOfAGame = 1;
constexpr int turnMs = 1000;
constexpr double pace = 0.5;
constexpr double gamePatience = 240;

const QStringList lobbyScreens{"StoreBtn", "RewardsBtn", "LeaderboardBtn", "BuddiesBtn", "SettingsBtn", "NewsBtn"};
/// Each with the shelf's tab that shows it: played to the result.
const QList<std::pair<QString, QString>> wholeGames{
    {"BIDDING", "AllTab"}, {"OKEY_101", "OkeyTab"}, {"PISTI_SOLO_CLASSIC", "PistiTab"}};
/// The shelf's other games, chosen from the lobby's list of all games: sat at for a while, as a player tries a game,
/// and left in the middle.
const QStringList triedGames{"PAIRED",
                             "SOLO",
                             "DISCARD",
                             "GAME358",
                             "SPADES",
                             "OKEY_CLASSIC",
                             "PISTI_SOLO_BLUFF",
                             "PISTI_PAIRED_CLASSIC",
                             "PISTI_PAIRED_BLUFF"};
constexpr double screenSeconds = 1.5;
constexpr double triedSeconds = 12;

/// Opens a screen by its button, stays while it shows and goes back.
void Visit(RealWindow& app, const QString& button, const QString& shown) {
    app.Tap(button);
    app.WaitFor(shown);
    app.Pass(screenSeconds);
    app.Back();
}

/// Sits down at a table of quick play and stays to the game's result, then leaves by the result's button. The turn's
/// time-out plays the player's moves.
void PlayWholeGame(RealWindow& app, const QString& game, const QString& tab) {
    app.Tap(tab);
    app.Tap("Game_" + game + "/QuickPlay");
    app.WaitFor("GameTable");
    app.WaitFor([&] { return app.Reach("GameResult/Leave").has_value(); }, "the end of a game of " + game,
                gamePatience);
    app.Tap("GameResult/Leave");
    app.WaitForLobby();
}

/// Sits down at a table of quick play, opens its chat once the game runs, and leaves mid-game.
void TryGame(RealWindow& app, const QString& game) {
    app.Tap("AllGames");
    app.Tap("Choice_" + game);
    app.WaitFor("GameTable");
    app.Pass(triedSeconds);
    Visit(app, "Chat", "TableChat");
    app.LeaveTable();
}

/// Signs out, plays offline Batak for a while, and goes back online from the table as a guest again.
void PlayOffline(RealWindow& app) {
    app.Tap("MainLobby/SettingsBtn");
    app.Tap("Logout");
    app.Tap("Login/Offline");
    app.Tap("Bidding");
    app.Tap("OfflineGameSelection/Start");
    app.WaitFor("GameTable");
    app.Pass(triedSeconds);
    app.Tap("TopPanel/PlayOnline");
    app.Tap("InfoBox/Ok");
    app.SignInAsGuest();
}

/// With TESSEL_VERBOSE, what each step of the first round left: resident memory after it and how much it added.
class Steps {
public:
    Steps(RealWindow& app, bool isTold) : app(app), isTold(isTold), mb(isTold ? app.ResidentMb() : 0) {}

    void After(const QString& step) {
        if (!isTold) return;
        const double now = app.ResidentMb();
        std::fprintf(stderr, "first visit: %s %.1f MB (%+.1f MB)\n", qPrintable(step), now, now - mb);
        mb = now;
    }

private:
    RealWindow& app;
    bool isTold;
    double mb;
};

/// What a player's hour holds: each of the lobby's screens and its chat, every game of the shelf, and offline Batak.
void PlayRound(RealWindow& app, bool tellsSteps) {
    Steps steps(app, tellsSteps && qEnvironmentVariableIsSet("TESSEL_VERBOSE"));
    for (const QString& button : lobbyScreens) {
        app.Tap("MainLobby/" + button);
        app.Pass(screenSeconds);
        app.Back();
        app.WaitForLobby();
        steps.After(button);
    }
    Visit(app, "GlobalChat", "Hall");
    app.WaitForLobby();
    steps.After("GlobalChat");
    for (const auto& [game, tab] : wholeGames) {
        PlayWholeGame(app, game, tab);
        steps.After(game);
    }
    for (const QString& game : triedGames) {
        TryGame(app, game);
        steps.After(game);
    }
    PlayOffline(app);
    steps.After("offline");
}

/// TESSEL_BENCH_PORT names the game server's port, and the web API's is the next one; else any free ones.
devserver::Options ServerOptions() {
    const auto port = quint16(qEnvironmentVariableIntValue("TESSEL_BENCH_PORT"));
    return {.port = port, .httpPort = quint16(port > 0 ? port + 1 : 0), .loginKey = "bench-key"};
}

int Rounds() {
    const int asked = qEnvironmentVariableIntValue("TESSEL_ROUNDS");
    return asked >= fewestRounds ? asked : usualRounds;
}

/// The least-squares slope of the values against their places.
double Slope(const std::vector<double>& values) {
    const double count = double(values.size());
    double sumX = 0, sumY = 0, sumXY = 0, sumXX = 0;
    for (size_t at = 0; at < values.size(); ++at) {
        sumX += double(at);
        sumY += values[at];
        sumXY += double(at) * values[at];
        sumXX += double(at) * double(at);
    }
    const double spread = count * sumXX - sumX * sumX;
    return spread > 0 ? (count * sumXY - sumX * sumY) / spread : 0;
}

/// Plays the rounds and prints how much more memory the last one left than the warm-up, and by how much it rose a
/// round after the warm-up, which tells a level from a rise; TESSEL_VERBOSE adds each round's weight: resident and
/// private written memory, the heap and the caches of pictures, items and pictures.
void MeasureGrowth(RealWindow& app, devserver::DevServer& server) {
    devserver::TableScript& script = server.Get<devserver::TablesFeature>().script;
    script.roundCount = roundsOfAGame;
    script.turnMs = turnMs;
    script.pace = pace;
    // Time-outs never stand the player up, so that the player stays at the table to the game's end.
    server.Seed(R"({"settings": {"gameTableSettings": {"maxSlackAllowed": 1000000}}})");
    double warmMb = 0;
    std::vector<double> afterWarmUpMb;
    const int rounds = Rounds();
    for (int round = 1; round <= rounds; ++round) {
        PlayRound(app, round == 1);
        if (round == warmUpRounds) {
            warmMb = app.ResidentMb();
            Print("first_visit_mb", warmMb, "MB");
        }
        const double residentMb = app.ResidentMb();
        if (round > warmUpRounds) afterWarmUpMb.push_back(residentMb);
        if (qEnvironmentVariableIsSet("TESSEL_VERBOSE")) {
            // Read before the weighing, which asks the app for more.
            const double privateDirtyMb = app.PrivateDirtyMb();
            const QByteArray heap = app.WeighHeap();
            const QByteArray held = app.Weigh();
            std::fprintf(stderr, "round %d: %.1f MB, private_dirty_mb %.1f, %s, %s\n", round, residentMb,
                         privateDirtyMb, heap.constData(), held.constData());
        }
    }
    Print("hour_rounds", rounds, "rounds");
    Print("hour_growth_mb", app.ResidentMb() - warmMb, "MB");
    Print("round_growth_mb", Slope(afterWarmUpMb), "MB");
}

/// Only the stretch of rounds, from a lobby at rest.
void MeasureGrowthAlone(const XDisplay& display) {
    devserver::DevServer server{ServerOptions()};
    RealWindow app(display, server);
    app.Start();
    app.SignInAsGuest();
    // The shelf's scroll hint and the wheel button's rock play once after the lobby comes, as in the other figures.
    app.Pass(4);
    MeasureGrowth(app, server);
}

void MeasureTessel(const XDisplay& display) {
    devserver::DevServer server{ServerOptions()};
    std::vector<double> windowMs;
    for (int run = 0; run < 3; ++run) {
        RealWindow app(display, server);
        app.Start();
        app.WaitFor([&] { return app.Frames() > 0; }, "the first frame");
        windowMs.push_back(app.ElapsedMs());
    }
    Print("window_ms", Percentile(windowMs, 0.5), "ms");

    RealWindow app(display, server);
    app.Start();
    app.WaitFor([&] { return app.Reach("Login/Guest").has_value(); }, "the guest button");
    app.Pass(3);
    Print("login_screen_mb", app.ResidentMb(), "MB");

    app.SignInAsGuest();
    // The wheel button rocks once after the lobby comes, and then rests.
    app.Pass(4);
    const int framesBefore = app.Frames();
    Print("lobby_idle_cpu_percent", app.CpuPercentOver(stillSeconds), "%");
    Print("lobby_frames_per_s", (app.Frames() - framesBefore) / stillSeconds, "frames/s");

    app.Tap("Game_BIDDING/QuickPlay");
    app.WaitFor("GameTable");
    app.Pass(5);
    const int framesAtTheTable = app.Frames();
    Print("table_wait_cpu_percent", app.CpuPercentOver(stillSeconds), "%");
    Print("table_wait_frames_per_s", (app.Frames() - framesAtTheTable) / stillSeconds, "frames/s");
}

/// A lobby with nothing to count in seconds, which should draw nothing at all.
void MeasureStillLobby(const XDisplay& display) {
    devserver::DevServer server{ServerOptions()};
    LeaveTheLobbyNoSecondsToCount(server);
    RealWindow app(display, server);
    app.Start();
    app.SignInAsGuest();
    app.Pass(4);
    const int framesBefore = app.Frames();
    Print("still_lobby_cpu_percent", app.CpuPercentOver(stillSeconds), "%");
    Print("still_lobby_frames_per_s", (app.Frames() - framesBefore) / stillSeconds, "frames/s");
}

/// The lobby that ./run's window shows a brand-new guest once the first tour is closed: at 4:3, from the seed that
/// ./run gives its server, so with a spin of the wheel waiting and the wheel turning.
void MeasureNewcomersLobby(const XDisplay& display) {
    devserver::DevServer server{ServerOptions()};
    QFile seed(":/devserver/newcomer.json");
    if (!seed.open(QIODevice::ReadOnly)) throw Error("The newcomer's seed is not packaged");
    server.Seed(seed.readAll().constData());
    RealWindow app(display, server);
    app.Start({"--size", "960x720"});
    app.Tap("Login/Guest");
    app.Tap("TutorialDialogueExit");
    app.Tap("InfoBox/Ok");
    app.WaitForLobby();
    app.Pass(4);
    const int framesBefore = app.Frames();
    Print("newcomer_lobby_cpu_percent", app.CpuPercentOver(stillSeconds), "%");
    Print("newcomer_lobby_frames_per_s", (app.Frames() - framesBefore) / stillSeconds, "frames/s");
}

/// KPat from Debian, as a yardstick: the time to its window, and what it weighs and uses while nobody plays. It wants
/// a session bus, so it gets one of its own.
void MeasureKPat(const XDisplay& display, const QString& kpat) {
    const QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "QT_QUICK_BACKEND", "QSG_RENDER_LOOP"}) environment.remove(name);
    environment.insert("DISPLAY", display.Name());
    environment.insert("HOME", home.path());
    QProcess session;
    session.setProcessEnvironment(environment);
    session.setStandardErrorFile(QProcess::nullDevice());
    session.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    session.start("dbus-run-session", {"--", kpat});
    const auto xdotool = [&](const QStringList& arguments) {
        QProcess tool;
        tool.setProcessEnvironment(environment);
        tool.start("xdotool", arguments);
        tool.waitForFinished(60'000);
        return tool.readAllStandardOutput().split('\n').value(0).trimmed();
    };
    // Asked again and again, since xdotool's own waiting looks only twice a second.
    QByteArray window;
    const QDeadlineTimer deadline(60'000);
    while (window.isEmpty() && !deadline.hasExpired()) window = xdotool({"search", "--onlyvisible", "--class", "kpat"});
    Print("kpat_window_ms", double(clock.nsecsElapsed()) / 1e6, "ms");
    const qint64 pid = xdotool({"getwindowpid", QString::fromLatin1(window)}).toLongLong();
    if (pid <= 0) throw Error("KPat's window names no process");
    QThread::sleep(5);
    Print("kpat_mb", ResidentMbOf(pid), "MB");
    const double before = CpuSecondsOf(pid);
    QElapsedTimer wall;
    wall.start();
    QThread::sleep(unsigned(stillSeconds));
    Print("kpat_idle_cpu_percent", (CpuSecondsOf(pid) - before) / (double(wall.nsecsElapsed()) / 1e9) * 100, "%");
    ::kill(pid_t(pid), SIGTERM);
    if (!session.waitForFinished(10'000)) session.kill();
    session.waitForFinished(5000);
}

}  // namespace

int main(int argc, char** argv) {
    PrepareEnvironment();
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    QGuiApplication application(argc, argv);
    PrepareApp();
    Clock::UseMachineTime();
    try {
        // Closed before the exit below, which runs no destructor: the display's server would stay behind.
        const XDisplay display;
        // The stretch of rounds takes most of half an hour, so it runs alone and only when "growth" asks for it.
        if (argc > 1 && std::string_view(argv[1]) == "growth") {
            MeasureGrowthAlone(display);
        } else {
            MeasureTessel(display);
            MeasureStillLobby(display);
            MeasureNewcomersLobby(display);
            QString kpat = QStandardPaths::findExecutable("kpat");
            if (kpat.isEmpty() && QFileInfo::exists("/usr/games/kpat")) kpat = "/usr/games/kpat";
            if (!kpat.isEmpty()) MeasureKPat(display, kpat);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "window: %s\n", error.what());
        std::_Exit(1);
    }
    std::_Exit(0);
}
