/*
 * Runs HTTP transfers against small servers on loopback and checks what comes back: bodies,
 * statuses, redirects, size caps, aborts and time-outs. Fetch starts a transfer and passes frames
 * until it is done, so client and server take turns on one event loop. The servers are changed
 * between requests, and a setting stays in force until it is set again. The redirect rule is also
 * checked directly, without a network, for https addresses that the local servers do not offer.
 */
#include "platform/system/Http.h"

#include <QTcpServer>
#include <QTcpSocket>

#include "support/LogLines.h"
#include "support/PlainFrames.h"
#include "support/TinyWebServer.h"

namespace tessel {
namespace {

/// Answers every request with a body of `bodyBytes`, handed over as fast as the client takes it.
class StreamingSite {
public:
    // Each header needs its own line end, as only the blank line after the head is added. Set it
    // before the request arrives.
    QByteArray extraHeaders;
    qint64 bodyBytes = 0;
    /// Given to the line so far.
    qint64 written = 0;

    StreamingSite() {
        // No port is named, so the system picks a free one, which Url() reads back.
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // Nothing is sent before the blank line that ends the request's head.
                if (!socket->readAll().contains("\r\n\r\n")) return;
                // Closing the connection marks the end of the body when no length is announced.
                socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n" + extraHeaders + "\r\n");
                Feed(*socket);
            });
            // Each time the socket passes bytes on, it is topped up again; without this the body
            // would stop after the first piece.
            QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] { Feed(*socket); });
        });
    }

    QString Url() const { return QString("http://127.0.0.1:%1/").arg(server.serverPort()); }

private:
    // Keeps little more than one piece waiting in the socket, so `written` follows what the client
    // really takes. If the whole body were queued at once, a client that stops reading could not
    // be told from one that reads on.
    void Feed(QTcpSocket& socket) {
        constexpr qint64 piece = 64 * 1024;
        while (socket.state() == QTcpSocket::ConnectedState && socket.bytesToWrite() < piece && written < bodyBytes) {
            written += socket.write(QByteArray(piece, 'x'));
        }
        // Qt still sends what is waiting before it closes the socket.
        if (written >= bodyBytes) socket.disconnectFromHost();
    }

    QTcpServer server;
};

HttpResponse Fetch(const HttpRequest& request) {
    const auto transfer = HttpTransfer::Send(request);
    // The limit on frames keeps a transfer that never ends from hanging the test; its unfinished
    // response then fails the expectations.
    for (int frame = 0; frame < 2000 && !transfer->IsDone(); ++frame) PassPlainFrames();
    return transfer->Response();
}

TEST(Http, CarriesBodiesStatusesAndRedirects) {
    TinyWebServer server;
    server.answer = "tamam";
    const HttpResponse answer = Fetch({.url = server.Url(), .method = "POST", .form = {{"note", "çay"}}});
    EXPECT_EQ(answer.Text(), "tamam");
    // A short answer holds its own bytes, not the whole allowance for a body.
    EXPECT_LT(answer.body.capacity(), 4096);
    // The blank line ends the headers of the form's part, and the text follows as plain UTF-8.
    EXPECT_TRUE(server.bodies.value(0).contains("name=\"note\"\r\n\r\nçay"));

    server.status = 503;
    const HttpResponse refused = Fetch({.url = server.Url()});
    EXPECT_FALSE(refused.IsSuccess());
    EXPECT_EQ(refused.status, 503);

    server.status = 302;
    server.extraHeaders = "Location: http://portal.example/\r\n";
    // With redirects off, the 302 itself is the answer, and its target is never asked. The header
    // is found although its name is written in another case.
    const HttpResponse moved = Fetch({.url = server.Url(), .method = "HEAD", .followRedirects = false});
    EXPECT_EQ(moved.Header("location"), "http://portal.example/");
}

TEST(Http, FollowsRedirectsOnlyWithinTheHostAsked) {
    TinyWebServer asked;
    // The same host on another port, and a second host of loopback.
    TinyWebServer sameHost;
    TinyWebServer otherHost(QHostAddress("127.0.0.2"));
    sameHost.answer = "here";
    otherHost.answer = "elsewhere";
    // The token in the address is there for the log check further down.
    const auto movedTo = [](const TinyWebServer& target) {
        return "Location: " + target.Url().toUtf8() + "moved?token=1\r\n";
    };
    asked.status = 302;
    LogLines log;

    asked.extraHeaders = movedTo(sameHost);
    // Another port is still the same host, so this hop is followed and nothing is logged.
    EXPECT_EQ(Fetch({.url = asked.Url()}).Text(), "here");
    EXPECT_TRUE(log.Take().isEmpty());

    struct Case {
        const char* name;
        TinyWebServer* firstHop;
    };
    // Straight to the other host, and there by way of the host asked.
    for (const Case& hop : {Case{"direct", &otherHost}, Case{"second hop", &sameHost}}) {
        // Both rounds share this server, so its record has to start empty for the check that no
        // request reached it.
        otherHost.heads.clear();
        asked.extraHeaders = movedTo(*hop.firstHop);
        // Matters in the second round alone, where the chain runs from the host asked through its
        // other port to the foreign host. A check of just the first hop would let it pass.
        sameHost.status = 307;
        sameHost.extraHeaders = movedTo(otherHost);
        const HttpResponse refused = Fetch({.url = asked.Url()});
        EXPECT_EQ(refused.error, "Redirected to another host") << hop.name;
        EXPECT_TRUE(refused.body.isEmpty()) << hop.name;
        EXPECT_TRUE(otherHost.heads.isEmpty()) << hop.name;
        const QStringList lines = log.Take();
        // Stops the test here if there is no line, as the next checks read the first one.
        ASSERT_EQ(lines.size(), 1) << hop.name;
        EXPECT_TRUE(lines[0].contains("127.0.0.2")) << lines[0].toStdString();
        // Only hosts are logged: the rest of an address may carry a token.
        EXPECT_FALSE(lines[0].contains("token")) << lines[0].toStdString();
    }
}

// A picture's address may hand over to a content host; nothing else may leave the host asked.
TEST(Http, APictureFollowsARedirectToAnotherHost) {
    TinyWebServer asked;
    TinyWebServer contentHost(QHostAddress("127.0.0.2"));
    contentHost.answer = "picture";
    asked.status = 302;
    asked.extraHeaders = "Location: " + contentHost.Url().toUtf8() + "face.png\r\n";
    const HttpResponse picture = Fetch({.url = asked.Url() + "photo", .mayLeaveTheHost = true});
    EXPECT_TRUE(picture.IsSuccess()) << picture.error.toStdString();
    EXPECT_EQ(picture.Text(), "picture");
    ASSERT_EQ(contentHost.heads.size(), 1);
    EXPECT_TRUE(contentHost.heads[0].startsWith("GET /face.png "));

    // Not even a picture leaves the web.
    LogLines log;
    // Permission to change hosts does not extend to other schemes: a local file stays out of
    // reach.
    asked.extraHeaders = "Location: file:///etc/passwd\r\n";
    const HttpResponse local = Fetch({.url = asked.Url() + "photo", .mayLeaveTheHost = true});
    EXPECT_FALSE(local.IsSuccess());
    EXPECT_TRUE(local.body.isEmpty());
    log.Take();
}

TEST(Http, ARedirectNeverStepsDownToPlainHttp) {
    // `asked` is the address of the request, `from` the one that answered with the redirect, and
    // `to` its target. The two differ from the second hop on: a chain begun on plain http that has
    // reached https may not go back.
    struct Case {
        const char* asked;
        const char* from;
        const char* to;
        bool mayLeaveTheHost;
        bool follows;
    };
    const Case cases[] = {
        {"https://api.example/a", "https://api.example/a", "https://api.example/b", false, true},
        {"https://api.example/a", "https://api.example/a", "https://API.example/b", false, true},
        {"https://api.example/a", "https://api.example/a", "http://api.example/b", false, false},
        {"https://api.example/a", "https://api.example/a", "https://cdn.example/b", false, false},
        {"http://api.example/a", "http://api.example/a", "https://api.example/b", false, true},
        {"https://photos.example/a", "https://photos.example/a", "https://cdn.example/b", true, true},
        {"https://photos.example/a", "https://photos.example/a", "http://cdn.example/b", true, false},
        // Once a hop was safe, the next is too.
        {"http://photos.example/a", "https://cdn.example/b", "http://cdn.example/c", true, false},
        {"http://photos.example/a", "http://photos.example/a", "http://cdn.example/b", true, true},
        {"https://photos.example/a", "https://photos.example/a", "file:///etc/passwd", true, false},
        {"https://photos.example/a", "https://photos.example/a", "qrc:/assets/config/GameConfigs.json", true, false},
    };
    for (const Case& hop : cases) {
        // Hosts are compared without regard to case, so "API.example" counts as the host asked.
        EXPECT_EQ(Http::MayRedirect(QUrl(hop.asked), QUrl(hop.from), QUrl(hop.to), hop.mayLeaveTheHost), hop.follows)
            << hop.asked << " at " << hop.from << " to " << hop.to;
    }
}

TEST(Http, RefusesLocalAddressesAndOversizedAnswers) {
    EXPECT_FALSE(Fetch({.url = QUrl("qrc:/assets/config/GameConfigs.json")}).IsSuccess());
    TinyWebServer server;
    server.answer = QByteArray(5000, 'x');
    EXPECT_EQ(Fetch({.url = server.Url(), .maxBodyBytes = 1000}).error, "The answer is too large");
}

TEST(Http, StopsReadingAtTheCap) {
    constexpr qint64 cap = 1024 * 1024;
    // Announces 10 GiB, a number too large for an int, hence the long long.
    const QByteArray tooLong = "Content-Length: " + QByteArray::number(10LL << 30) + "\r\n";
    // The cap must hold both when the length is announced and when the size shows only as the
    // bytes arrive.
    for (const QByteArray& length : {tooLong, QByteArray()}) {
        StreamingSite site;
        site.extraHeaders = length;
        site.bodyBytes = 64 * cap;
        const HttpResponse response = Fetch({.url = site.Url(), .maxBodyBytes = cap});
        EXPECT_EQ(response.error, "The answer is too large") << length.data();
        EXPECT_TRUE(response.body.isEmpty());
        // More frames give a transfer that goes on reading the time to show it in `written`.
        for (int frame = 0; frame < 10; ++frame) PassPlainFrames();
        // What the line itself holds comes on top of the cap.
        EXPECT_LT(site.written, 16 * cap) << length.data();
    }
}

TEST(Http, ASilentPeerEndsByAbortOrTimeOut) {
    TinyWebServer server;
    server.status = 0;
    int answers = 0;
    const auto aborted = HttpTransfer::Send({.url = server.Url()}, [&](const HttpResponse&) { ++answers; });
    EXPECT_EQ(PendingWork::Count(), 1);
    aborted->Abort();
    // A second abort must not report again; the count of answers at the end proves it.
    aborted->Abort();
    EXPECT_TRUE(aborted->Response().isAborted);

    EXPECT_EQ(Fetch({.url = server.Url(), .timeoutMs = 5000}).error, "Timeout");
    // Time-outs go by the program's clock, which stands at exactly 5000: the abort before took
    // none of it.
    EXPECT_EQ(Clock::RealMs(), 5000);
    EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace tessel
