/*
 * Runs the web layer against small servers on the local machine: address building, shared
 * transfers, the internet check, server status, the token client, coroutines and mail. A test sets
 * the server's answer, sends, lets time pass with Advance or WaitFor, and then looks at what the
 * callbacks heard or what the server received. Log lines a test provokes are announced with
 * AllowLog beforehand. Configuration overrides point the code at the test servers.
 */
#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>

#include "app/config/GameConfigs.h"
#include "net/http/HttpCrossManager.h"
#include "net/http/HttpCrossUtils.h"
#include "net/http/InternetCheck.h"
#include "net/http/SmtpMail.h"
#include "net/http/WebAsync.h"
#include "net/web_api/API.h"
#include "net/web_api/BaseOfCrmAPI.h"
#include "net/web_api/ServerStatusViewModel.h"
#include "support/SceneTest.h"
#include "support/TinyWebServer.h"

namespace tessel {
namespace {

using testing::ElementsAre;
using Web = SceneTest;

TEST_F(Web, AddressesAreEscapedOnceAndReadLeniently) {
    using namespace HttpCrossUtils;
    // The existing query is extended with & and reserved characters in a value are escaped, %
    // itself becoming %25. An empty value keeps its key and the equals sign.
    EXPECT_EQ(CombineURL("http://a.example/p?q=1", {{"x", "a&b=c 5%"}, {"y", {}}}).toEncoded(),
              "http://a.example/p?q=1&x=a%26b%3Dc%205%25&y=");
    EXPECT_EQ(CombineURL("http://a.example/", "f", {}), CombineURL("http://a.example", "f", {}));
    // The indexed form turns the values into path segments in their order and drops the keys.
    EXPECT_EQ(CombineURLIndexed("http://a.example", {{"x", 1}, {"y", "b"}}).toEncoded(), "http://a.example/1/b");
    // An empty address is an error of the caller and throws, while one that is merely not absolute
    // logs and yields the configured fallback.
    EXPECT_THROW(CombineURL("", {}), Error);
    AllowLog("Not an absolute address");
    EXPECT_EQ(CombineURL("nowhere", {}), QUrl(GameConfigs::Instance().Text("fallbackUrl")));
    // The first of two equal keys wins, and %7B stays encoded.
    EXPECT_EQ(ParseQueryString(QUrl("app://x?evt=store&jref=%7B&evt=other")),
              (QMap<QString, QString>{{"evt", "store"}, {"jref", "%7B"}}));
}

TEST_F(Web, EqualRequestsShareATransferButOneFromACallbackGetsItsOwn) {
    TinyWebServer site;
    site.answer = "hi";
    QStringList heard;
    // The caller may drop the returned pointer, as the first use below does; the request still
    // completes.
    const auto send = [&](HttpCrossRequest::Handler handler) {
        const auto request = std::make_shared<HttpCrossRequest>(QUrl(site.Url()), std::move(handler));
        request->Send();
        return request;
    };
    // Text and error are joined so that one entry shows either outcome.
    const auto hear = [&](const HttpCrossResponse& response, const auto&) {
        heard.append(response.Text() + response.error);
    };
    send(hear);
    // This request equals the one just sent and joins its transfer. The request sent from its
    // callback comes after that transfer has answered, so it needs a new one: three requests, two
    // transfers.
    const auto absorbed = send([&](const auto&, const auto&) { send(hear); });
    Advance(0.5);
    EXPECT_FALSE(absorbed->Response());
    EXPECT_EQ(site.heads.size(), 2);

    const auto aborted = send(hear);
    aborted->Abort();
    // The second Abort must stay silent, so that the handler runs once and "Aborted" is heard
    // once.
    aborted->Abort();
    EXPECT_THAT(heard, ElementsAre("hi", "hi", "Aborted"));
}

TEST_F(Web, ACaptivePortalIsNotTheInternet) {
    TinyWebServer broken, site;
    broken.status = 500;
    // A redirect counts as the internet when it is a 302 to the probed host itself, as a site
    // moving its own page would send. Another host, a relative target or a 308 does not.
    const std::tuple<int, QByteArray, bool> cases[] = {{200, "", true},
                                                       {302, "http://127.0.0.1/home", true},
                                                       {302, "http://portal.example/", false},
                                                       {302, "/home", false},
                                                       {308, "http://127.0.0.1/", false}};
    for (const auto& [status, location, isAvailable] : cases) {
        site.status = status;
        site.extraHeaders = "Location: " + location + "\r\n";
        std::vector<bool> answers;
        // The first address answers 500, so the verdict has to come from the second.
        InternetCheck::Run({broken.Url(), site.Url()}, [&](bool answer) { answers.push_back(answer); });
        Advance(0.3);
        // Matching the whole list also proves that the callback ran exactly once.
        EXPECT_THAT(answers, ElementsAre(isAvailable)) << status << location.data();
    }
    EXPECT_TRUE(InternetCheck::IsSameUrl("www.tessel.example", "tessel.example"));

    // Without addresses to probe, the device's own word is all there is.
    GameConfigs::Instance().Override({{"checkInternetURLs", QJsonArray()}});
    std::vector<bool> answers;
    const auto ask = [&] { HttpCrossManager::CheckInternetAsync([&](bool answer) { answers.push_back(answer); }); };
    ask();
    Http::SetReachability(NetworkReachability::NotReachable);
    ask();
    // Both answers are there without any Advance, so without probes the callback runs inside the
    // call.
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(Web, TheKeyAloneMeansMaintenanceAndADamagedStatusNothing) {
    AllowLog("ServerStatus");
    // The presence of the key decides, so even a null value means maintenance.
    EXPECT_TRUE(ServerStatusViewModel(R"({"maintenance": null})").IsMaintenance);
    EXPECT_FALSE(ServerStatusViewModel("").IsMaintenance);
    EXPECT_EQ(ServerStatusViewModel("[1]").ServerIP, "");
    EXPECT_TRUE(WasLogged("ServerStatus json data : [1]"));
}

TEST_F(Web, OnlyAHostNameOrAnAddressNamesAServer) {
    AllowLog("ServerStatus");
    const auto names = [](const char* host) {
        return ServerStatusViewModel(QString(R"({"server-ip": "%1"})").arg(host)).HasServerAddress();
    };
    // IPv6 addresses pass although they contain colons, and a fully qualified name may end in a
    // dot.
    for (const char* host : {"127.0.0.1", "::1", "2001:db8::8a2e:370:7334", "localhost", "game-1.tessel.example."})
        EXPECT_TRUE(names(host)) << host;
    // Each of these breaks one rule: empty, leading hyphen, empty label, space, port, scheme,
    // path, and an octet above 255.
    for (const char* host : {"", "-game.example", "game..example", "game example", "game.example:9933",
                             "tcp://game.example", "game.example/x", "999.1.1.1"})
        EXPECT_FALSE(names(host)) << host;
    for (const char* answer : {"{}", "<html>", R"({"server-ip": null})"})
        EXPECT_FALSE(ServerStatusViewModel(answer).HasServerAddress()) << answer;
}

TEST_F(Web, AStatusIsReadOnlyAsFarAsAStatusGoes) {
    TinyWebServer api;
    GameConfigs::Instance().Override({{"crmUrl", api.Url()}});
    QStringList errors;
    // 300 bytes pass and 20480 do not. The body need not be valid JSON for this, because the size
    // is judged on the raw answer.
    for (const qsizetype size : {300, 20 * 1024}) {
        api.answer = QByteArray(size, '{');
        CrmRuntimeAPI::Instance().SendGetRequest(
            "public/server-status", [&](const auto& response, const auto&) { errors.append(response.error); });
        Advance(0.3);
    }
    EXPECT_THAT(errors, ElementsAre("", "The answer is too large"));
}

TEST_F(Web, TheTokenClientSendsNothingUntilItIsAuthenticated) {
    TinyWebServer site;
    site.answer = R"({"token": "t1", "last_game_version": "2", "expire_date": 9000000000000})";
    // This has to come before Init, which creates the instance.
    EXPECT_THROW(API::Instance(), Error);
    API& api = API::Init(site.Url());
    AllowLog("Need Authentication !");
    const auto request = std::make_shared<AuthenticationRequest>();
    request->Send();
    api.Authentication();
    // The second call must not start another transfer. The server ends up with two requests in
    // all: one authentication and one resend of the request that was held back.
    api.Authentication();
    Advance(0.3);
    EXPECT_TRUE(api.AuthenticationFields.value().IsTokenValid());
    request->Send();
    Advance(0.3);
    // The assertion guards the index on the next line.
    ASSERT_EQ(site.heads.size(), 2);
    // The trailing space is the one before the HTTP version, so the token is the last query
    // parameter.
    EXPECT_TRUE(site.heads[1].contains("&token=t1 "));
}

TEST_F(Web, ARoutineWaitsForItsOwnRequest) {
    TinyWebServer site;
    site.status = 404;
    AllowLog("[WebAsync]");
    WebAsync fetch;
    // Declared after fetch, so it is destroyed first and no routine outlives the object it works
    // on.
    RoutineSet routines;
    routines.Start(fetch.GetResponse({.url = QUrl(site.Url())}));
    WaitFor([&] { return fetch.isResponseCompleted; }, "the answer");
    EXPECT_TRUE(fetch.requestState.errorMessage.startsWith("From callback, "));
}

/// Takes one mail after STARTTLS, under a certificate made on the spot.
class MailServer : public QTcpServer {
public:
    MailServer() {
        QProcess openssl;
        openssl.startCommand(
            "openssl req -x509 -newkey rsa:2048 -nodes -keyout - -subj /CN=mail -addext subjectAltName=IP:127.0.0.1");
        openssl.waitForFinished();
        pem = openssl.readAllStandardOutput();
        listen(QHostAddress::LocalHost);
    }

    QByteArray pem;
    QByteArray received;

protected:
    // Creates a QSslSocket in place of the plain socket the base class would make, because the
    // connection starts unencrypted and is upgraded later. The key and certificate must be in
    // place before that upgrade. The server owns the socket, and it speaks first, as SMTP demands.
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setLocalCertificate(QSslCertificate(pem));
        socket->setPrivateKey(QSslKey(pem, QSsl::Rsa));
        connect(socket, &QSslSocket::readyRead, this, [this, socket] { Serve(*socket); });
        socket->write("220 hello\r\n");
    }

private:
    void Serve(QSslSocket& socket) {
        // Keyed by the first four bytes of a line; the final dot with its line end is just three
        // bytes long and matches whole. No state is kept for DATA, so a line of mail text must not
        // begin with one of these keys. The EHLO entry becomes a two-line reply, "250-a" and "250
        // ok".
        static const QMap<QByteArray, QByteArray> replies{{"EHLO", "250-a\r\n250"}, {"STAR", "220"}, {"AUTH", "235"},
                                                          {"MAIL", "250"},          {"RCPT", "250"}, {"DATA", "354"},
                                                          {".\r\n", "250"},         {"QUIT", "221"}};
        while (socket.canReadLine()) {
            const QByteArray line = socket.readLine();
            received += line;
            if (replies.contains(line.left(4))) socket.write(replies[line.left(4)] + " ok\r\n");
            // The reply to STARTTLS has to leave in plain text before encryption starts on the
            // next line.
            socket.flush();
            if (line.startsWith("STARTTLS")) socket.startServerEncryption();
        }
    }
};

TEST_F(Web, AMailGoesOnlyToAServerThatProvesItself) {
    MailServer server;
    const SmtpMail mail{"127.0.0.1",          server.serverPort(),
                        "me@tessel.example",  "pw",
                        "you@tessel.example", "Logs",
                        "all well",           ":/assets/config/LoggerConfigs.json"};
    AllowLog("certificate");
    mail.Send(true);
    WaitFor([this] { return WasLogged("certificate"); }, "the refusal");
    // Must be checked before the second delivery, because received gathers the lines of both
    // connections. It shows that the password was not offered to the unproven server.
    EXPECT_FALSE(server.received.contains("AUTH"));

    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    // The default configuration belongs to the whole process, so it is put back however the test
    // ends.
    const auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(usual); });
    QSslConfiguration trusting = usual;
    // The certificate is self-signed, so it serves as its own authority.
    trusting.setCaCertificates({QSslCertificate(server.pem)});
    QSslConfiguration::setDefaultConfiguration(trusting);
    mail.Send(true);
    WaitFor([this] { return WasLogged("Logs are send !"); }, "the delivery");
    // The body travels as base64, so its encoded form is what to look for.
    EXPECT_TRUE(server.received.contains(QByteArray("all well").toBase64()));
    EXPECT_TRUE(server.received.contains("LoggerConfigs.json"));
}

}  // namespace

}  // namespace tessel
