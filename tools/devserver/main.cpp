#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include "devserver/DevServer.h"
#include "platform/system/Clock.h"
#include "platform/system/Log.h"

namespace {

using namespace tessel;

constexpr int pollIntervalMs = 20;

quint16 PortOf(const QString& text) {
    bool isValid = false;
    const quint16 port = text.toUShort(&isValid);
    if (!isValid) throw Error("Not a port: " + text);
    return port;
}

struct Arguments {
    devserver::Options options;
    /// Fixtures merged over the packaged ones, as a test seeds them.
    QString seedFile;
};

Arguments ReadArguments(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "A local peer for Tessel, on loopback only. The login key comes from TESSEL_LOGIN_KEY.");
    parser.addHelpOption();
    parser.addOptions({{"port", "The game server's port.", "PORT", "9933"},
                       {"http-port", "The web API's port.", "PORT", "9980"},
                       {"seed", "Merge the fixtures in FILE over the packaged ones.", "FILE"}});
    parser.process(application);
    return {.options = {.port = PortOf(parser.value("port")),
                        .httpPort = PortOf(parser.value("http-port")),
                        .loginKey = qEnvironmentVariable("TESSEL_LOGIN_KEY"),
                        .seed = quint64(Clock::UtcMs())},
            .seedFile = parser.value("seed")};
}

QByteArray ReadSeed(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw Error("Cannot read the fixtures in " + path);
    return file.readAll();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    try {
        const Arguments arguments = ReadArguments(application);
        devserver::DevServer server(arguments.options);
        if (!arguments.seedFile.isEmpty()) server.Seed(ReadSeed(arguments.seedFile).constData());
        Log::Info(QString("Listening on port %1 and at %2").arg(server.Port()).arg(server.HttpUrl()));
        QTimer poll;
        poll.callOnTimeout([&server] { server.Poll(); });
        poll.start(pollIntervalMs);
        return application.exec();
    } catch (const Error& error) {
        Log::Error(error.Message());
        return 1;
    }
}
