#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QThreadPool>
#include <cstdio>

#include "app/startup/Application.h"
#include "platform/scene/DrawingBackend.h"
#include "platform/scene/Inspector.h"
#include "platform/scene/Stage.h"
#include "platform/system/AudioOutput.h"
#include "platform/system/Files.h"
#include "platform/system/Heap.h"
#include "platform/system/Log.h"

namespace {

using namespace tessel;

constexpr QSize smallestWindow(480, 270);

struct CommandLine {
    Application::Options options;
    QSize windowSize;
};

[[noreturn]] void Refuse(const QString& reason) {
    std::fprintf(stderr, "tessel: %s\n", qUtf8Printable(reason));
    std::exit(2);
}

QSize ParseSize(const QString& text) {
    const QRegularExpressionMatch match = QRegularExpression(R"(^(\d{3,4})x(\d{3,4})$)").match(text);
    if (!match.hasMatch()) Refuse("--size takes a width and a height, such as 1280x720");
    return QSize(match.captured(1).toInt(), match.captured(2).toInt()).expandedTo(smallestWindow);
}

/// Needs no display, so that --help and --version work anywhere.
CommandLine ReadCommandLine(int argc, char** argv) {
    const QCoreApplication console(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Tessel: Batak, Spades, Pisti and Okey.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {"config", "Override the packaged configuration with the JSON in FILE.", "FILE"},
        {"data-dir", "Keep preferences and caches in DIR (default: the user's standard folder).", "DIR"},
        {"size", "Open a window of that size (default: 1280x720).", "WxH", "1280x720"},
    });
    parser.process(console);
    const QString dataFolder = parser.isSet("data-dir") ? parser.value("data-dir") : Files::StandardDataFolder();
    return {{parser.value("config"), dataFolder}, ParseSize(parser.value("size"))};
}

}  // namespace

int main(int argc, char** argv) {
    Heap::SetUpForPictures();
    QCoreApplication::setApplicationName("Tessel");
    QCoreApplication::setApplicationVersion(TESSEL_VERSION);
    const CommandLine commandLine = ReadCommandLine(argc, argv);

    // The frame loop owns all time, and the scene is synchronised on the main thread; only large art that no cache
    // holds is drawn by workers.
    qputenv("QSG_RENDER_LOOP", "basic");
    DrawingBackend::StartAsking(argc, argv);
    QGuiApplication gui(argc, argv);
    // Qt's raster drawing splits each large scaled or filtered fill across its global pool's threads and waits for
    // them: at a table or the wheel that hand-off cost a fifth of the processor time the frames took, more than the
    // fills themselves saved. One pooled thread does the same fills at a fraction of the waking.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    Log::CaptureQtMessages();
    DrawingBackend::ChooseForThisMachine();

    QQuickWindow window;
    window.setColor(Qt::black);
    window.setIcon(QIcon(":/assets/art/items/chip.svg"));
    window.setMinimumSize(smallestWindow);
    window.resize(commandLine.windowSize);

    IAudioOutput::UseSpeakers();
    const Application application(window, commandLine.options);
    Stage::Current().OnQuitRequested.AddListener(&gui, [] { QCoreApplication::quit(); });
    Stage::Current().Frames().Start();
    Inspector::StartIfAsked(window);
    window.show();
    return QGuiApplication::exec();
}
