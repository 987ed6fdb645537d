#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "devserver/DevServer.h"
#include "support/TinyWebServer.h"

namespace tessel {

/// A process's resident memory in MiB and its processor time in seconds, from /proc.
double ResidentMbOf(qint64 pid);
/// Its resident pages that are its own and written to (the heap's among them, and no file's), in MiB.
double PrivateDirtyMbOf(qint64 pid);
double CpuSecondsOf(qint64 pid);

/// The app that a real window starts unless told otherwise: the one that TESSEL_REAL_WINDOW_APP names, where ./check
/// names its release build, else the one beside this program.
QString AppUnderTest();

/// A private X display: Xvfb on the display that TESSEL_X_DISPLAY names (":61"), else on the first free number, of one
/// screen's size.
class XDisplay {
public:
    explicit XDisplay(QSize size = {1280, 720});
    ~XDisplay();

    /// ":N", for DISPLAY.
    const QString& Name() const { return name; }
    QSize Size() const { return size; }

    /// Moves the pointer there and clicks, or presses a key by its X name ("Escape").
    void Click(QPoint point) const;
    void PressKey(const QString& key) const;
    /// What the screen shows, taken from the X server.
    QImage Screenshot() const;

private:
    /// Runs one of the X tools against this display, and returns its output.
    QByteArray Run(const QString& program, const QStringList& arguments) const;

    QProcess server;
    QString name;
    QSize size;
};

/// The app that players run, in its own process and a real window on an X display, against a devserver in this
/// process, and used through the display's input. It finds its controls and counts its frames by the app's
/// inspector (TESSEL_INSPECT), and weighs it in /proc. Every wait polls for a state until a deadline; whatever cannot
/// be done throws, naming it.
class RealWindow {
public:
    using Condition = std::function<bool()>;

    static constexpr double usualPatience = 30;

    /// AppUnderTest(), unless another one is named. `environment` adds to what the app inherits.
    RealWindow(const XDisplay& display, devserver::DevServer& server, QString program = {},
               const QStringList& environment = {});
    ~RealWindow();

    /// Starts the app: what follows measures from this moment.
    void Start(const QStringList& arguments = {});
    qint64 Pid() const { return app.processId(); }
    /// Since Start.
    double ElapsedMs() const { return double(sinceStart.nsecsElapsed()) / 1e6; }

    // Looking, through the inspector.
    std::optional<QPoint> Reach(const QString& path);
    bool Shows(const QString& path);
    int Frames();
    /// What the app holds, as its inspector weighs it: items, and the pixels of shown and hidden pictures.
    QByteArray Weigh() { return Ask("weigh"); }
    /// The same for the items under the one of that name, which may be hidden: a screen's pictures once it is left.
    QByteArray Weigh(const QString& name) { return Ask("weigh " + name); }
    /// How the window draws, as the app says: "software" or "opengl".
    QByteArray Renderer() { return Ask("renderer"); }

    void WaitFor(const Condition& condition, const QString& what, double patience = usualPatience);
    void WaitFor(const QString& path, double patience = usualPatience);
    /// Lets the server and the app work for that long.
    void Pass(double seconds);

    // Touching, by the X server's input. A tap waits for the control to be in reach.
    void Tap(const QString& path, double patience = usualPatience);
    void Back() { display.PressKey("Escape"); }
    QImage Screenshot() const { return display.Screenshot(); }

    // A player's usual steps.
    /// Taps the guest button and waits until the lobby's store button is in reach.
    void SignInAsGuest();
    void WaitForLobby();
    /// By the table's leave key, paying what leaving in the middle of a game costs, and back to the lobby.
    void LeaveTable();

    // Weighing, from /proc.
    double ResidentMb() const { return ResidentMbOf(Pid()); }
    double PrivateDirtyMb() const { return PrivateDirtyMbOf(Pid()); }
    /// What the app's heap and its caches of pictures hold, as its inspector says.
    QByteArray WeighHeap() { return Ask("heap"); }
    double CpuSeconds() const { return CpuSecondsOf(Pid()); }
    /// The share of one core that the app used over that many seconds, in per cent.
    double CpuPercentOver(double seconds);
    /// The frames drawn in a second, over that many seconds.
    double FramesPerSecondOver(double seconds);

private:
    QByteArray Ask(const QString& question);
    /// Lets this process's events and the server run a little.
    void Work();

    const XDisplay& display;
    devserver::DevServer& server;
    /// Stands for the internet, which the app probes before it signs in: it stays up when the server goes down.
    TinyWebServer internet;
    QString program;
    QStringList environment;
    QTemporaryDir dataFolder;
    QProcess app;
    QElapsedTimer sinceStart;
};

/// What to add to the app's environment so that it starts in that language ("turkish", "english"), as on a phone set
/// to it: its locale.
QString PhoneLanguage(const QString& languageCode);

/// Takes away the lobby's two countdowns that show seconds, for a lobby that has nothing to draw: the wheel, and the
/// offer of the lobby's banner. The team events' countdowns stay, since they show days and hours.
void LeaveTheLobbyNoSecondsToCount(devserver::DevServer& server);

/// Whether two pictures of one screen show the same look, within the differences that antialiasing, a countdown or
/// a moving card make: each is averaged over blocks of 40 x 40 pixels, and a block differs where some channel of its
/// mean is off by more than a tenth of its range. Returns the share of the blocks that differ.
double ShareOfDifferentBlocks(const QImage& one, const QImage& other);

/// The share of the pixels of which some channel differs by more than `tolerance` (of 255) between two pictures of
/// one size; 1 when their sizes differ.
double ShareOfDifferentPixels(const QImage& one, const QImage& other, int tolerance);

}  // namespace tessel
