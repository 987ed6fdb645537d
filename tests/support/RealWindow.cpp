/*
 * Runs the app as a child process on its own Xvfb display and drives it from outside. XDisplay
 * owns the X server and sends clicks, keys and screenshots through command line tools. RealWindow
 * writes a configuration that points the app at the devserver in this process, then asks questions
 * over the app's standard input and reads one line each from its standard output. The devserver
 * runs only when polled, so the waiting loops keep polling it. The free functions read /proc,
 * adjust the devserver's fixtures and compare screenshots.
 */
#include "support/RealWindow.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include "platform/system/Error.h"
#include "support/Gallery.h"

namespace tessel {
namespace {

// The longest wait for Xvfb's number, for one X tool, for the app's process to start and for one
// answer of its inspector.
constexpr int toolMs = 30'000;
constexpr int workMs = 10;

QByteArray ReadProcFile(qint64 pid, const char* name) {
    QFile file(QString("/proc/%1/%2").arg(pid).arg(name));
    if (!file.open(QIODevice::ReadOnly)) throw Error(QString("/proc/%1/%2 cannot be read").arg(pid).arg(name));
    return file.readAll();
}

}  // namespace

XDisplay::XDisplay(QSize size) : size(size) {
    // Xvfb takes the first free number itself and writes it on the descriptor that -displayfd names; a named display
    // is written there too.
    const QString named = qEnvironmentVariable("TESSEL_X_DISPLAY");
    const QStringList display = named.isEmpty() ? QStringList() : QStringList{named};
    server.start("Xvfb", display + QStringList{"-displayfd", "1", "-screen", "0",
                                               QString("%1x%2x24").arg(size.width()).arg(size.height()), "-nolisten",
                                               "tcp", "-noreset"});
    const QDeadlineTimer deadline(toolMs);
    // Waits for a whole line, so that a number is never read half written. The loop also ends when
    // Xvfb exits or time runs out; the line is then empty and the constructor throws with Xvfb's
    // own error text.
    while (!server.canReadLine() && server.state() != QProcess::NotRunning && !deadline.hasExpired())
        server.waitForReadyRead(100);
    const QByteArray number = server.readLine().trimmed();
    if (number.isEmpty()) throw Error("Xvfb did not start: " + QString::fromLocal8Bit(server.readAllStandardError()));
    name = ":" + QString::fromLatin1(number);
}

XDisplay::~XDisplay() {
    server.terminate();
    if (!server.waitForFinished(5000)) server.kill();
    server.waitForFinished(5000);
}

// Only the tool's environment gets DISPLAY; this process keeps its own. The call blocks until the
// tool ends, and the devserver is not polled meanwhile. A tool that cannot start, takes too long,
// crashes or returns another code than 0 throws.
QByteArray XDisplay::Run(const QString& program, const QStringList& arguments) const {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", name);
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    if (!tool.waitForFinished(toolMs) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        throw Error(QString("%1 %2 failed: %3")
                        .arg(program, arguments.join(' '), QString::fromLocal8Bit(tool.readAllStandardError())));
    }
    return tool.readAllStandardOutput();
}

void XDisplay::Click(QPoint point) const {
    Run("xdotool", {"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "1"});
}

void XDisplay::PressKey(const QString& key) const {
    Run("xdotool", {"key", key});
}

QImage XDisplay::Screenshot() const {
    const QImage screen = QImage::fromData(Run("import", {"-window", "root", "png:-"}), "PNG");
    if (screen.isNull()) throw Error("The screenshot of " + name + " could not be read");
    return screen.convertToFormat(QImage::Format_RGB32);
}

// Keeps references to the display and the server, so both must outlive this object.
RealWindow::RealWindow(const XDisplay& display, devserver::DevServer& server, QString program,
                       const QStringList& environment)
    : display(display),
      server(server),
      program(program.isEmpty() ? AppUnderTest() : std::move(program)),
      environment(environment) {}

RealWindow::~RealWindow() {
    if (app.state() == QProcess::NotRunning) return;
    // The app is ended before the members go, so that it no longer writes into the data folder
    // when that is removed.
    app.kill();
    app.waitForFinished(5000);
}

void RealWindow::Start(const QStringList& arguments) {
    const QString configFile = dataFolder.filePath("config.json");
    QFile config(configFile);
    if (!config.open(QIODevice::WriteOnly)) throw Error("Cannot write " + configFile);
    config.write(QJsonDocument(QJsonObject{{"smartFoxServerUrl", "127.0.0.1"},
                                           {"tcpPort", server.Port()},
                                           {"crmUrl", server.HttpUrl() + "/"},
                                           {"checkInternetURLs", QJsonArray{internet.Url()}},
                                           {"loginKey", server.Settings().loginKey}})
                     .toJson());
    // Closing flushes the file, which the app can read as soon as it starts.
    config.close();

    // The app chooses its platform and renderer as it would for a player; this program's own are offscreen.
    QProcessEnvironment inherited = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "QT_QUICK_BACKEND", "QSG_RENDER_LOOP", "QML_DISABLE_DISK_CACHE"})
        inherited.remove(name);
    inherited.insert("DISPLAY", display.Name());
    inherited.insert("TESSEL_INSPECT", "1");
    // Splits at the first equals sign only, so "A=b=c" sets A to "b=c". These settings come last
    // and therefore win over everything set or removed above.
    for (const QString& setting : environment) inherited.insert(setting.section('=', 0, 0), setting.section('=', 1));
    app.setProcessEnvironment(inherited);
    // Only the error channel is redirected, to this program's own or to a log in the data folder.
    // Standard output must stay a pipe, since Ask reads the answers there.
    if (qEnvironmentVariableIsSet("TESSEL_VERBOSE")) {
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    } else {
        app.setStandardErrorFile(dataFolder.filePath("app.log"));
    }
    // Started before the process is, so ElapsedMs includes the time that launching takes.
    sinceStart.start();
    app.start(program, QStringList{"--config", configFile, "--data-dir", dataFolder.path(), "--size",
                                   QString("%1x%2").arg(display.Size().width()).arg(display.Size().height())} +
                           arguments);
    if (!app.waitForStarted(toolMs)) throw Error("Cannot start " + program);
}

void RealWindow::Work() {
    QCoreApplication::processEvents();
    server.Poll();
    QThread::msleep(workMs);
}

// Question and answer are one line each, and the next line that arrives is taken as the answer, so
// the app must print nothing else on standard output. The server is polled while waiting, so that
// an app busy with it can get on and answer.
QByteArray RealWindow::Ask(const QString& question) {
    app.write(question.toUtf8() + '\n');
    const QDeadlineTimer deadline(toolMs);
    while (!app.canReadLine()) {
        if (app.state() == QProcess::NotRunning) throw Error("The app ended, asked: " + question);
        if (deadline.hasExpired()) throw Error("The app did not answer: " + question);
        server.Poll();
        app.waitForReadyRead(workMs);
    }
    return app.readLine().trimmed();
}

std::optional<QPoint> RealWindow::Reach(const QString& path) {
    // A control in reach answers with its point, as "640 360"; an answer that is not two words
    // means that there is none.
    const QList<QByteArray> answer = Ask("reach " + path).split(' ');
    if (answer.size() != 2) return std::nullopt;
    return QPoint(answer[0].toInt(), answer[1].toInt());
}

bool RealWindow::Shows(const QString& path) {
    return Ask("shows " + path) == "1";
}

int RealWindow::Frames() {
    return Ask("frames").toInt();
}

void RealWindow::WaitFor(const Condition& condition, const QString& what, double patience) {
    const QDeadlineTimer deadline(qint64(patience * 1000));
    // The condition is tried before the deadline is looked at, so one that already holds succeeds
    // even with no patience. The deadline cannot interrupt a condition, and one that asks the app
    // may itself take up to toolMs.
    while (!condition()) {
        if (deadline.hasExpired()) {
            // Where there is a gallery, the screen is saved at the moment of failure, under the
            // app's process id.
            if (const std::optional<QDir> gallery = Gallery())
                Screenshot().save(gallery->filePath(QString("failed-real-window-%1.png").arg(Pid())));
            throw Error("Gave up waiting for " + what + " in the real window");
        }
        Work();
    }
}

void RealWindow::WaitFor(const QString& path, double patience) {
    WaitFor([&] { return Shows(path); }, path, patience);
}

void RealWindow::Pass(double seconds) {
    const QDeadlineTimer deadline(qint64(seconds * 1000));
    while (!deadline.hasExpired()) Work();
}

void RealWindow::Tap(const QString& path, double patience) {
    // Twice in the same place, so that a control that still slides in is not missed.
    std::optional<QPoint> point;
    WaitFor(
        [&] {
            // Keeps the last answer in `point` and compares it with the one before. For answers of
            // none, 600,300, 640,300 and 640,300 again, only the fourth passes, and the click goes
            // to 640,300. A control that drops out of reach clears the point, so two equal answers
            // are needed afresh.
            const std::optional<QPoint> before = std::exchange(point, Reach(path));
            return point && point == before;
        },
        path + " to be in reach", patience);
    display.Click(*point);
}

void RealWindow::SignInAsGuest() {
    Tap("Login/Guest");
    WaitForLobby();
}

void RealWindow::WaitForLobby() {
    WaitFor([this] { return Reach("MainLobby/StoreBtn").has_value(); }, "the lobby");
}

void RealWindow::LeaveTable() {
    if (Shows("SitBackButton")) Tap("SitBackButton");
    Tap("TopPanel/Leave");
    // Leaving either asks for confirmation or leads straight to the lobby. Waiting for either one
    // keeps the test from hanging on a box that never comes, and the check below then tells which
    // it was.
    WaitFor([this] { return Reach("InfoBox/Ok") || Reach("MainLobby/StoreBtn"); }, "the way out of the table");
    if (Reach("InfoBox/Ok")) Tap("InfoBox/Ok");
    WaitForLobby();
}

QString AppUnderTest() {
    const QString named = qEnvironmentVariable("TESSEL_REAL_WINDOW_APP");
    return named.isEmpty() ? QCoreApplication::applicationDirPath() + "/tessel" : named;
}

double ResidentMbOf(qint64 pid) {
    for (const QByteArray& line : ReadProcFile(pid, "status").split('\n')) {
        // The line reads like "VmRSS: 204800 kB"; the first word after the label, divided by 1024,
        // gives 200 MiB. Without such a line the result is 0.
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

double PrivateDirtyMbOf(qint64 pid) {
    for (const QByteArray& line : ReadProcFile(pid, "smaps_rollup").split('\n')) {
        if (line.startsWith("Private_Dirty:")) return line.mid(14).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

double CpuSecondsOf(qint64 pid) {
    // After the name in parentheses come the state and then, as the 12th and 13th fields, the user and system time.
    const QByteArray stat = ReadProcFile(pid, "stat");
    // The name may itself hold spaces and parentheses, so the split starts after the last closing
    // one. That puts the state at index 0 and the two times at 11 and 12.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    // The times count clock ticks: 250 and 50 at 100 ticks a second make 3 seconds.
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

double RealWindow::CpuPercentOver(double seconds) {
    const double before = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    Pass(seconds);
    // Divides by the time measured, not the time asked for, because Pass ends up to a round late.
    // Half a second of processor time over 2 seconds gives 25; an app busy on several cores can
    // exceed 100.
    return (CpuSeconds() - before) / (double(wall.nsecsElapsed()) / 1e9) * 100;
}

double RealWindow::FramesPerSecondOver(double seconds) {
    const int before = Frames();
    QElapsedTimer wall;
    wall.start();
    Pass(seconds);
    return (Frames() - before) / (double(wall.nsecsElapsed()) / 1e9);
}

// Any code other than "turkish" gives the English locale. LC_ALL takes precedence over LANG and
// the other LC_ variables that the app inherits.
QString PhoneLanguage(const QString& languageCode) {
    return languageCode == "turkish" ? "LC_ALL=tr_TR.UTF-8" : "LC_ALL=en_US.UTF-8";
}

void LeaveTheLobbyNoSecondsToCount(devserver::DevServer& server) {
    SFSObject settings = server.fixtures.Get<SFSObject>("settings");
    SFSObject market = settings.Get<SFSObject>("market");
    SFSArray products;
    for (const sfs::SFSValue& element : market.Get<SFSArray>("products")) {
        const SFSObject product = element.As<SFSObject>();
        // A product offered in the lobby is dropped whole, so it also disappears from any other
        // place that it names.
        if (!product.Get<QStringList>("places").contains("MAIN_LOBBY")) products.Add(product);
    }
    market.Put("products", products);
    settings.Put("market", market);
    settings.Put("isFortuneWheelActive", false);
    server.fixtures.Put("settings", settings);
}

double ShareOfDifferentBlocks(const QImage& one, const QImage& other) {
    // Pictures that cannot be compared count as wholly different. This also keeps empty ones from
    // reaching the division at the end.
    if (one.size() != other.size() || one.isNull()) return 1;
    constexpr int side = 40;
    constexpr double tolerance = 255 * 0.1;
    const auto mean = [](const QImage& image, const QRect& block) {
        std::array<double, 3> sums{};
        for (int y = block.top(); y <= block.bottom(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = block.left(); x <= block.right(); ++x) {
                sums[0] += qRed(line[x]);
                sums[1] += qGreen(line[x]);
                sums[2] += qBlue(line[x]);
            }
        }
        for (double& sum : sums) sum /= double(block.width() * block.height());
        return sums;
    };
    // One fixed format lets the scan lines be read as QRgb, whatever format the pictures came in.
    const QImage first = one.convertToFormat(QImage::Format_RGB32);
    const QImage second = other.convertToFormat(QImage::Format_RGB32);
    int blocks = 0;
    int different = 0;
    for (int y = 0; y < first.height(); y += side) {
        for (int x = 0; x < first.width(); x += side) {
            // Blocks at the right and bottom edges are cropped to the picture, and their mean is
            // taken over the pixels left. A picture of 1280 x 720 has 32 x 18 = 576 whole blocks;
            // one 1300 wide ends each row with a block 20 wide.
            const QRect block = QRect(x, y, side, side).intersected(first.rect());
            const std::array<double, 3> a = mean(first, block);
            const std::array<double, 3> b = mean(second, block);
            ++blocks;
            for (int channel = 0; channel < 3; ++channel) {
                if (std::abs(a[channel] - b[channel]) > tolerance) {
                    ++different;
                    // A block counts once, however many of its channels are off.
                    break;
                }
            }
        }
    }
    return double(different) / blocks;
}

double ShareOfDifferentPixels(const QImage& one, const QImage& other, int tolerance) {
    if (one.size() != other.size() || one.isNull()) return 1;
    const QImage first = one.convertToFormat(QImage::Format_RGB32);
    const QImage second = other.convertToFormat(QImage::Format_RGB32);
    qint64 different = 0;
    for (int y = 0; y < first.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x) {
            const int most = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                       std::abs(qBlue(a[x]) - qBlue(b[x]))});
            // The largest channel difference decides, and one equal to the tolerance still passes:
            // with 8, a difference of 8 is the same and 9 is not.
            if (most > tolerance) ++different;
        }
    }
    return double(different) / (qint64(first.width()) * first.height());
}

}  // namespace tessel
