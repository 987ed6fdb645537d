/*
 * Starts the local server from the command line and keeps it running in Qt's event loop. Arguments
 * are read first and decide between two modes: answering web probes on one port, or the full game
 * server. The latter is built, seeded and then driven by a timer that calls Poll. An Error thrown
 * during the setup is logged and ends the program with exit code 1.
 */
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <optional>

#include "devserver/DevServer.h"
#include "devserver/Faults.h"
#include "platform/system/Clock.h"
#include "platform/system/Log.h"

namespace {

using namespace tessel;

constexpr int pollIntervalMs = 20;

// Accepts what fits into 16 bits: 65535 passes, while 70000, -1 and plain words throw.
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
    /// Set: stand in for the internet on that port instead.
    std::optional<quint16> internetPort;
};

Arguments ReadArguments(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "A local peer for Tessel, on loopback only. The login key comes from TESSEL_LOGIN_KEY.");
    parser.addHelpOption();
    parser.addOptions({{"port", "The game server's port.", "PORT", "9933"},
                       {"http-port", "The web API's port.", "PORT", "9980"},
                       {"seed", "Merge the fixtures in FILE over the packaged ones.", "FILE"},
                       {"internet",
                        "Only stand in for the internet, which the app probes before it signs in: answer every web "
                        "request on PORT and serve no game. Run apart, it stays up when the server goes down.",
                        "PORT"}});
    // Ends the program by itself for --help and for unknown options, so the code below sees only
    // options that parsed.
    parser.process(application);
    // The random seed is the current time and so differs from run to run.
    return {.options = {.port = PortOf(parser.value("port")),
                        .httpPort = PortOf(parser.value("http-port")),
                        .loginKey = qEnvironmentVariable("TESSEL_LOGIN_KEY"),
                        .seed = quint64(Clock::UtcMs())},
            .seedFile = parser.value("seed"),
            .internetPort = parser.isSet("internet") ? std::optional(PortOf(parser.value("internet"))) : std::nullopt};
}

int StandInForTheInternet(const QCoreApplication& application, quint16 port) {
    // Declared before the server that is given it, so it is destroyed after it. Both live until
    // the event loop ends.
    const devserver::Faults none;
    devserver::HttpServer web(port, none);
    for (const QByteArray method : {"HEAD", "GET"}) {
        web.Route(method, "/", [](const devserver::WebRequest&) { return devserver::WebAnswer{}; });
    }
    Log::Info(QString("Standing in for the internet on port %1").arg(web.Port()));
    return application.exec();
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
        if (arguments.internetPort) return StandInForTheInternet(application, *arguments.internetPort);
        devserver::DevServer server(arguments.options);
        // Done before the timer starts, so the first Poll already sees the merged fixtures. The
        // bytes exist only until this statement ends, so Seed must be finished with the pointer
        // when it returns.
        if (!arguments.seedFile.isEmpty()) server.Seed(ReadSeed(arguments.seedFile).constData());
        Log::Info(QString("Listening on port %1 and at %2").arg(server.Port()).arg(server.HttpUrl()));
        // Declared after the server and therefore destroyed first, so it cannot call Poll on a
        // server that is gone.
        QTimer poll;
        poll.callOnTimeout([&server] { server.Poll(); });
        poll.start(pollIntervalMs);
        return application.exec();
    } catch (const Error& error) {
        Log::Error(error.Message());
        return 1;
    }
}
