#include "platform/system/Http.h"

#include "support/PlainFrames.h"
#include "support/TinyWebServer.h"

namespace tessel {
namespace {

HttpResponse Fetch(const HttpRequest& request) {
    const auto transfer = HttpTransfer::Send(request);
    for (int frame = 0; frame < 2000 && !transfer->IsDone(); ++frame) PassPlainFrames();
    return transfer->Response();
}

TEST(Http, CarriesBodiesStatusesAndRedirects) {
    TinyWebServer server;
    server.answer = "tamam";
    EXPECT_EQ(Fetch({.url = server.Url(), .method = "POST", .form = {{"note", "çay"}}}).Text(), "tamam");
    EXPECT_TRUE(server.bodies.value(0).contains("name=\"note\"\r\n\r\nçay"));

    server.status = 503;
    const HttpResponse refused = Fetch({.url = server.Url()});
    EXPECT_FALSE(refused.IsSuccess());
    EXPECT_EQ(refused.status, 503);

    server.status = 302;
    server.extraHeaders = "Location: http://portal.example/\r\n";
    const HttpResponse moved = Fetch({.url = server.Url(), .method = "HEAD", .followRedirects = false});
    EXPECT_EQ(moved.Header("location"), "http://portal.example/");
}

TEST(Http, RefusesLocalAddressesAndOversizedAnswers) {
    EXPECT_FALSE(Fetch({.url = QUrl("qrc:/assets/config/GameConfigs.json")}).IsSuccess());
    TinyWebServer server;
    server.answer = QByteArray(5000, 'x');
    EXPECT_EQ(Fetch({.url = server.Url(), .maxBodyBytes = 1000}).error, "The answer is too large");
}

TEST(Http, ASilentPeerEndsByAbortOrTimeOut) {
    TinyWebServer server;
    server.status = 0;
    int answers = 0;
    const auto aborted = HttpTransfer::Send({.url = server.Url()}, [&](const HttpResponse&) { ++answers; });
    EXPECT_EQ(PendingWork::Count(), 1);
    aborted->Abort();
    aborted->Abort();
    EXPECT_TRUE(aborted->Response().isAborted);

    EXPECT_EQ(Fetch({.url = server.Url(), .timeoutMs = 5000}).error, "Timeout");
    EXPECT_EQ(Clock::RealMs(), 5000);
    EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace tessel
