// The whole app, booted offscreen against the devserver: how soon it starts and signs in, how fast its screens open,
// how long its frames take, how much processor it uses while still, and how much memory it holds.
// Without an argument it runs each measurement in a process of its own and prints the figures.

#include <QElapsedTimer>
#include <QJsonArray>
#include <QProcess>
#include <QQuickWindow>
#include <QThreadPool>
#include <QTimer>
#include <map>

#include "AppRig.h"
#include "app/GameManager.h"
#include "app/startup/Application.h"
#include "journeys/okey/OkeyTable.h"
#include "net/EngineSmartFoxManager.h"
#include "offline/controller/OfflineGameController.h"
#include "platform/scene/Stage.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Picture.h"
#include "platform/scene/widgets/Sprite.h"
#include "platform/sfs/Frames.h"
#include "platform/system/Files.h"
#include "platform/system/Heap.h"
#include "support/CardPlayer.h"
#include "support/HostilePeer.h"
#include "support/LogLines.h"
#include "support/TinyWebServer.h"
#include "ui/navigation/MenuManager.h"

namespace {

using namespace tessel;
using namespace tessel::bench;

bool IsInFront(Menus menu) {
    return MenuManager::IsMenuShowing(menu) && MenuManager::CurrentMenu() == menu;
}

/// Up to the login screen, whose guest button is in reach.
class Start : public Rig<> {
public:
    void Run() {
        StartApp();
        WaitFor([this] { return Find("Login/Guest") && ReachablePoint(Find("Login/Guest")); }, "the guest button");
    }
};

/// The milliseconds that the window spends synchronising its items with what it draws, and painting, while it lives.
class DrawingTimes {
public:
    DrawingTimes() {
        Time(&QQuickWindow::beforeSynchronizing, &QQuickWindow::afterSynchronizing, "sync");
        Time(&QQuickWindow::beforeRendering, &QQuickWindow::afterRendering, "paint");
    }
    ~DrawingTimes() {
        for (const QMetaObject::Connection& connection : connections) QObject::disconnect(connection);
    }
    DrawingTimes(const DrawingTimes&) = delete;
    DrawingTimes& operator=(const DrawingTimes&) = delete;

    QHash<QString, double> times;
    /// Those of the frame that was kept.
    QHash<QString, double> drawn;

private:
    template <class Signal>
    void Time(Signal begins, Signal ends, const QString& part) {
        QQuickWindow* window = &Stage::Current().Window();
        connections.append(QObject::connect(
            window, begins, window, [this] { clock.start(); }, Qt::DirectConnection));
        connections.append(QObject::connect(
            window, ends, window, [this, part] { times[part] += double(clock.nsecsElapsed()) / 1e6; },
            Qt::DirectConnection));
    }

    QElapsedTimer clock;
    QList<QMetaObject::Connection> connections;
};

/// Signs in, then opens every screen that opens without an argument, twice.
class Session : public Rig<> {
public:
    void Run() {
        StartApp();
        WaitFor([this] { return Find("Login/Guest") && ReachablePoint(Find("Login/Guest")); }, "the guest button");
        Print("login_ms", Milliseconds([this] {
                  Tap("Login/Guest");
                  WaitFor([] { return MenuManager::IsMenuShowing(Menus::MainLobby); }, "the lobby");
              }),
              "ms");
        WaitForMenu(Menus::MainLobby);
        Skip(5);
        Print("lobby_mb", ResidentMb(), "MB");

        std::map<Menus, double> firstMs;
        const bool isVerbose = qEnvironmentVariableIsSet("TESSEL_VERBOSE");
        for (const Menus menu : EnumValues<Menus>()) {
            const double mbBefore = ResidentMb();
            const qint64 keptBefore = Picture::KeptHiddenBytes();
            if (const std::optional<double> ms = Open(menu)) {
                firstMs[menu] = *ms;
                if (isVerbose)
                    std::fprintf(stderr, "%s: %.1f ms, %+.1f MB, hidden pictures keep %+.1f MB\n",
                                 qPrintable(EnumName(menu)), *ms, ResidentMb() - mbBefore,
                                 double(Picture::KeptHiddenBytes() - keptBefore) / (1 << 20));
            }
        }
        double reopenMs = 0;
        Menus slowestReopen = Menus::MainLobby;
        for (const auto& [menu, ms] : firstMs) {
            // A screen that its navigator drops on closing opens afresh each time.
            if (!MenuManager::GetMenu(menu)) continue;
            const double again = Open(menu).value_or(0);
            if (isVerbose) std::fprintf(stderr, "%s again: %.1f ms\n", qPrintable(EnumName(menu)), again);
            if (again > reopenMs) std::tie(reopenMs, slowestReopen) = std::tuple(again, menu);
        }
        const auto slowest = std::ranges::max_element(firstMs, {}, &std::pair<const Menus, double>::second);
        if (isVerbose) {
            std::fprintf(stderr, "%zu screens opened; the slowest first: %s, the slowest again: %s\n", firstMs.size(),
                         qPrintable(EnumName(slowest->first)), qPrintable(EnumName(slowestReopen)));
            std::fprintf(stderr, "hidden pictures keep %.1f MB; %s\n", double(Picture::KeptHiddenBytes()) / (1 << 20),
                         Heap::Weigh().constData());
        }
        Print("first_open_ms", slowest->second, "ms");
        Print("reopen_ms", reopenMs, "ms");
        Print("all_screens_mb", ResidentMb(), "MB");
    }

protected:
    /// The time from the call to the screen's first frame drawn in front, as the window shows it with what is ready,
    /// or nothing when it does not open so.
    std::optional<double> Open(Menus menu) {
        static const QList<Menus> notByThemselves{Menus::Login, Menus::MainLobby, Menus::Loading, Menus::GameTable};
        if (notByThemselves.contains(menu)) return std::nullopt;
        std::optional<double> ms;
        LogLines complaints(LogLevel::Error);
        // Verbose splits the time: the navigation, the frames' steps until it shows, and the drawing of the frame, its
        // synchronising and its painting; and tells how long after that the art that workers draw filled in.
        double navigateMs = 0, drawMs = 0, fillMs = 0;
        int steps = 0;
        DrawingTimes parts;
        try {
            ms = Milliseconds([&] {
                navigateMs = Milliseconds([menu] { MenuManager::NavigateTo(menu); });
                WaitFor(
                    [menu, &steps] {
                        ++steps;
                        return MenuManager::IsMenuShowing(menu);
                    },
                    EnumName(menu), 1);
                parts.times.clear();
                drawMs = Milliseconds([this] { DrawOnce(); });
                parts.drawn = parts.times;
            });
            fillMs = Milliseconds([this] {
                if (Sprite::RenderingOffThread() == 0) return;
                Sprite::WaitForDrawingsOffThread();
                DrawOnce();
            });
        } catch (const std::exception&) {
            ms.reset();
        }
        if (ms && qEnvironmentVariableIsSet("TESSEL_VERBOSE")) {
            std::fprintf(
                stderr,
                "  %s: navigating %.1f ms, %d steps %.1f ms, drawing %.1f ms (sync %.1f, paint %.1f), filled in "
                "%.1f ms later\n",
                qPrintable(EnumName(menu)), navigateMs, steps - 1, *ms - navigateMs - drawMs, drawMs,
                parts.drawn.value("sync"), parts.drawn.value("paint"), fillMs);
        }
        // A screen that needs an argument refuses to open without one.
        if (!complaints.Take().isEmpty()) ms.reset();
        try {
            Advance(0.5);
            MenuManager::CloseAllMenus(Menus::MainLobby);
            WaitFor([] { return IsInFront(Menus::MainLobby); }, "the lobby", 3);
            Advance(0.5);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s left the lobby behind: %s\n", qPrintable(EnumName(menu)), error.what());
        }
        return ms;
    }
};

/// After every screen once, as a player's session leaves the hidden pictures' budget full: how long the way back to
/// the lobby takes until its pictures are whole, from the store, the hall's chat and a table, and how many of the
/// lobby's pictures had let their drawings go and drew again.
class Back : public Session {
public:
    void Run() {
        StartApp();
        WaitFor([this] { return Find("Login/Guest") && ReachablePoint(Find("Login/Guest")); }, "the guest button");
        Tap("Login/Guest");
        WaitForMenu(Menus::MainLobby);
        Skip(5);
        for (const Menus menu : EnumValues<Menus>()) Open(menu);
        Tap("AllTab");
        Tap("Game_BIDDING/QuickPlay");
        WaitFor([] { return IsInFront(Menus::GameTable); }, "the table");
        Advance(3);
        Tap("TopPanel/Leave");
        WaitFor([] { return MenuManager::IsMenuShowing(Menus::InfoBox) || IsInFront(Menus::MainLobby); },
                "the way out of the table");
        TellBack("GameTable", [this] {
            if (MenuManager::IsMenuShowing(Menus::InfoBox)) Tap("InfoBox/Ok");
        });
        // The last way hides the lobby and the store together beneath the chat, where the lobby's pictures were
        // hidden first and are the first to let their drawings go.
        const QList<QList<Menus>> ways{{Menus::Store},
                                       {Menus::GlobalChat},
                                       {Menus::Leaderboard},
                                       {Menus::Store, Menus::GlobalChat},
                                       {Menus::Leaderboard, Menus::Settings}};
        for (const QList<Menus>& way : ways) {
            QStringList names;
            for (const Menus away : way) {
                MenuManager::NavigateTo(away);
                WaitFor([away] { return IsInFront(away); }, EnumName(away));
                Advance(1);
                names.append(EnumName(away));
            }
            TellBack(names.join("_and_"), [] { MenuManager::CloseAllMenus(Menus::MainLobby); });
        }
    }

private:
    void TellBack(const QString& from, const std::function<void()>& goBack) {
        QList<QPointer<Picture>> pictures;
        QHash<Picture*, int> drawings;
        for (Picture* picture : MenuManager::GetMenu(Menus::MainLobby)->findChildren<Picture*>()) {
            pictures.append(picture);
            drawings[picture] = picture->Drawings();
        }
        const auto isWhole = [&pictures] {
            return std::ranges::none_of(pictures, [](const QPointer<Picture>& picture) {
                return picture && picture->isVisible() && picture->IsAwaitingArt();
            });
        };
        const double keptMb = double(Picture::KeptHiddenBytes()) / (1 << 20);
        const double ms = Milliseconds([&] {
            goBack();
            WaitFor([] { return IsInFront(Menus::MainLobby); }, "the lobby", 5);
            DrawOnce();
            while (!isWhole()) {
                Sprite::WaitForDrawingsOffThread();
                DrawOnce();
            }
        });
        const auto redrawn = std::ranges::count_if(pictures, [&drawings](const QPointer<Picture>& picture) {
            return picture && picture->Drawings() > drawings.value(picture);
        });
        Print(qPrintable("back_from_" + from + "_ms"), ms, "ms");
        if (qEnvironmentVariableIsSet("TESSEL_VERBOSE"))
            std::fprintf(stderr, "hidden pictures kept %.1f MB before the way back from %s\n", keptMb,
                         qPrintable(from));
        std::printf("back_from_%s_redrawn %lld pictures\n", qPrintable(from), qlonglong(redrawn));
        std::fflush(stdout);
        Advance(0.5);
    }
};

/// Frames of an offline deal, then a hundred one-round offline games.
class Offline : public Rig<> {
public:
    void Run() {
        server.faults.refuseConnections = true;
        StartApp();
        Tap("Offline");
        WaitForMenu(Menus::OfflineGameSelection);
        Tap("Bidding");
        Tap("OfflineGameSelection/Start");
        WaitFor([] { return MenuManager::IsMenuShowing(Menus::GameTable); }, "the table");
        FrameTimes deal;
        for (int frames = 0; !me.HasMove() && frames < 300; ++frames) deal.Take(*this, 1);
        Print("frame_logic_p99_ms", Percentile(deal.logicMs, 0.99), "ms");
        Print("frame_draw_p99_ms", Percentile(deal.drawMs, 0.99), "ms");

        GameManager::OfflineGameController()->StartGame(GAME_TYPES::BIDDING, 1, -1);
        double tenthMb = 0;
        for (int game = 1; game <= 100; ++game) {
            me.PlayUntil([] { return IsInFront(Menus::GameResult); }, "the end of the game");
            // The rig keeps every line the app logs, some two hundred a game; that is its memory, not the app's.
            ForgetLog();
            if (game == 10) tenthMb = ResidentMb();
            if (game < 100) Tap("GameResult/NewGame");
        }
        Print("growth_percent", (ResidentMb() - tenthMb) / tenthMb * 100, "%");
    }

private:
    CardPlayer me{*this};
};

/// Nearly every tile that is not in my rack laid out on an Okey 101 table, and its frames.
class FullestOkey : public Rig<okey::OkeyTable> {
public:
    void Run() {
        const okey::Tiles hand = SitDownAtTheFullestTable();
        FrameTimes table;
        table.Take(*this, 90);
        me.WaitForMove();
        script.pace = 20;
        me.Discard(hand.back());
        table.Take(*this, 90);
        Print("frame_logic_p99_ms", Percentile(table.logicMs, 0.99), "ms");
        Print("frame_draw_p99_ms", Percentile(table.drawMs, 0.99), "ms");
    }
};

QQuickItem* FindItem(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = FindItem(child, name)) return found;
    }
    return nullptr;
}

using Looks = std::map<QQuickItem*, std::vector<double>>;

void NoteLooks(QQuickItem* item, Looks& looks) {
    if (!item->isVisible()) return;
    looks[item] = {item->x(),       item->y(),        item->width(), item->height(),
                   item->opacity(), item->rotation(), item->scale(), item->property("text").toString().size() * 1.0};
    for (QQuickItem* child : item->childItems()) NoteLooks(child, looks);
}

/// The app as a player runs it, on the machine's clock: its own frame loop and window, signed in as a guest.
class MachineApp {
    static bool UseMachineTime() {
        Clock::UseMachineTime();
        return true;
    }
    // Before the server, whose timers read the clock.
    const bool isOnMachineTime = UseMachineTime();

public:
    MachineApp() {
        const QString configFile = dataFolder.filePath("config.json");
        Files::SetDataFolder(dataFolder.path());
        Files::Write(configFile, QJsonDocument(QJsonObject{{"smartFoxServerUrl", "127.0.0.1"},
                                                           {"tcpPort", server.Port()},
                                                           {"crmUrl", server.HttpUrl() + "/"},
                                                           {"checkInternetURLs", QJsonArray{internet.Url()}},
                                                           {"loginKey", "bench-key"}})
                                     .toJson());
        window.resize(1280, 720);
        application.emplace(window, Application::Options{configFile, dataFolder.path()});
        QObject::connect(&serving, &QTimer::timeout, [this] { server.Poll(); });
        serving.start(10);
        Stage::Current().Frames().Start();
        window.show();

        RunFor(3000);
        if (auto* guest = qobject_cast<Button*>(FindItem(window.contentItem(), "Guest"))) guest->OnClick.Execute();
        RunFor(8000);
    }

    static void RunFor(int ms) {
        QTimer::singleShot(ms, [] { QCoreApplication::exit(); });
        QGuiApplication::exec();
    }

    devserver::DevServer server{{.loginKey = "bench-key"}};
    /// Stands for the internet, which the app probes before it signs in: it stays up when the server goes down, as
    /// the journeys' does, so that a measurement that stops the server takes the road a player's phone would.
    TinyWebServer internet;
    QQuickWindow window;

private:
    const QTemporaryDir dataFolder;
    std::optional<Application> application;
    QTimer serving;
};

/// Still in the lobby.
int MeasureIdle() {
    MachineApp app;
    if (!MenuManager::IsMenuShowing(Menus::MainLobby)) std::fprintf(stderr, "idle: the lobby never showed\n");
    Looks before;
    Looks after;
    NoteLooks(app.window.contentItem(), before);
    MachineApp::RunFor(100);
    NoteLooks(app.window.contentItem(), after);
    for (const auto& [item, looks] : after) {
        if (before.contains(item) && before[item] != looks && qEnvironmentVariableIsSet("TESSEL_VERBOSE"))
            std::fprintf(stderr, "moving: %s %s in %s\n", item->metaObject()->className(),
                         qPrintable(item->objectName()),
                         item->parentItem() ? qPrintable(item->parentItem()->objectName()) : "");
    }
    int drawn = 0;
    QObject::connect(&app.window, &QQuickWindow::afterRendering, [&] { ++drawn; });
    const double cpuBefore = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    MachineApp::RunFor(5000);
    if (qEnvironmentVariableIsSet("TESSEL_VERBOSE")) {
        std::fprintf(stderr, "idle: %d frames drawn in 5 s\n", drawn);
    }
    Print("idle_cpu_percent", (CpuSeconds() - cpuBefore) / (double(wall.elapsed()) / 1000) * 100, "%");
    return 0;
}

/// In the lobby, the server sends 2,000 frames of some 360 bytes that each hold nearly as many values as a message may.
/// The figure is the longest time from the start of a frame to the start of the next, of the frames that began before
/// the app had hung up or handled them all. Verbose adds the longest in the second after, which opens the reconnect
/// screen.
int MeasureFlood() {
    MachineApp app;
    if (!MenuManager::IsMenuShowing(Menus::MainLobby)) std::fprintf(stderr, "flood: the lobby never showed\n");
    const sfs::Message bomb{sfs::Controller::Extension,
                            sfs::Action::CallExtension,
                            {{sfs::Key::command, "bomb"}, {sfs::Key::parameters, HostilePeer::Bomb()}}};
    const QByteArray frame = sfs::EncodeFrame(bomb);
    app.server.Player().SendBytes(frame.repeated(2000));

    // Of the frames while the flood lasts, and of those after.
    double longestMs[2] = {0, 0};
    double lastFrameStart = Clock::FrameStartSeconds();
    bool hasEnded = false;
    double endedAt = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const double frameStart = Clock::FrameStartSeconds();
        if (frameStart != lastFrameStart) {
            double& longest = longestMs[hasEnded];
            longest = std::max(longest, (frameStart - lastFrameStart) * 1000);
            lastFrameStart = frameStart;
        }
        if (!hasEnded && !(EngineSmartFoxManager::IsConnected() && app.server.Player().IsConnected())) {
            hasEnded = true;
            endedAt = Clock::RealSeconds();
        }
        if (hasEnded && Clock::RealSeconds() - endedAt > 1) QCoreApplication::exit();
    });
    watch.start(1);
    QTimer::singleShot(60'000, [] { QCoreApplication::exit(); });
    QGuiApplication::exec();
    if (qEnvironmentVariableIsSet("TESSEL_VERBOSE"))
        std::fprintf(stderr, "flood: frames of %lld bytes; %s; the longest frame in the second after: %.1f ms\n",
                     qint64(frame.size()), hasEnded ? "hung up" : "never hung up", longestMs[1]);
    Print("flood_longest_frame_ms", longestMs[0], "ms");
    return 0;
}

/// Runs the measurements, each in a fresh process, and prints their figures; of the frames, the slowest.
int RunAll(const QString& self) {
    std::vector<double> startMs;
    for (int run = 0; run < 3; ++run) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        child.start(self, {"start"});
        while (!child.canReadLine() && child.waitForReadyRead(60'000)) {
        }
        startMs.push_back(double(clock.nsecsElapsed()) / 1e6);
        child.waitForFinished(60'000);
    }
    Print("start_ms", Percentile(startMs, 0.5), "ms");

    std::map<QString, double> slowestFrames;
    // Screens that need an argument complain when opened without one, so a child's log shows only when it fails.
    const bool isVerbose = qEnvironmentVariableIsSet("TESSEL_VERBOSE");
    for (const char* mode : {"session", "back", "offline", "okey", "idle", "flood"}) {
        QProcess child;
        child.start(self, {mode});
        child.waitForFinished(20 * 60'000);
        if (isVerbose || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            std::fprintf(stderr, "%s", child.readAllStandardError().constData());
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() != 3) continue;
            if (!parts[0].startsWith("frame_")) {
                std::printf("%s\n", line.constData());
                continue;
            }
            double& slowest = slowestFrames[QString(parts[0])];
            slowest = std::max(slowest, parts[1].toDouble());
        }
        std::fflush(stdout);
    }
    for (const auto& [name, ms] : slowestFrames) Print(qPrintable(name), ms, "ms");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const QString mode = argc > 1 ? argv[1] : "";
    if (mode.isEmpty()) {
        const QCoreApplication console(argc, argv);
        return RunAll(QCoreApplication::applicationFilePath());
    }
    // The allocator and Qt's pool as the app's own main sets them up, or the memory and the frames are another
    // program's.
    Heap::SetUpForPictures();
    PrepareEnvironment();
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    QGuiApplication application(argc, argv);
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    PrepareApp();
    try {
        if (mode == "start") {
            Start().Run();
            std::printf("ready\n");
            std::fflush(stdout);
        } else if (mode == "session") {
            Session().Run();
        } else if (mode == "back") {
            Back().Run();
        } else if (mode == "offline") {
            Offline().Run();
        } else if (mode == "okey") {
            FullestOkey().Run();
        } else if (mode == "idle") {
            MeasureIdle();
        } else if (mode == "flood") {
            MeasureFlood();
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(mode), error.what());
        std::fflush(stdout);
        std::_Exit(1);
    }
    // What quitting costs is no figure here.
    std::_Exit(0);
}
