/*
 * Follows an error from the log into a data file and on to a web endpoint. The tracker writes each
 * logged error as one line of JSON, posts waiting records in batches and removes them from the
 * file once they are delivered. The fixture has to override the endpoint address before it loads
 * the tracker, and a test steers delivery through the status the small server answers with.
 */
#include "app/error_reports/ExceptionTracker.h"

#include "app/config/GameConfigs.h"
#include "platform/system/Files.h"
#include "support/SceneTest.h"
#include "support/TinyWebServer.h"

namespace tessel {
namespace {

class ErrorReports : public SceneTest {
protected:
    ErrorReports() {
        AllowLog("oops");
        GameConfigs::Instance().Override({{"exceptionTrackerUrl", endpoint.Url()}});
        tracker = Load<ExceptionTracker>("ExceptionTracker { sendDataIntervalSecond: 1 }");
    }

    // Gives one element for each stored line. A missing or empty file still gives one empty
    // element, so a size of 1 does not prove that a record exists.
    QList<QByteArray> Stored() const { return Files::Read(path).value_or("").trimmed().split('\n'); }

    TinyWebServer endpoint;
    QString path = Files::DataPath("expTra.dat");
    ExceptionTracker* tracker = nullptr;
};

TEST_F(ErrorReports, OnlyTheNewestRecordsWaitForTheEndpoint) {
    endpoint.status = 500;
    Log::Warning("not kept");
    EXPECT_FALSE(Files::Exists(path));
    // Of the 20 records the oldest is dropped, which leaves 19 beginning with number 2. The line
    // break inside the message must vanish, as in \"oops2\", because a line break separates
    // records.
    for (int number = 1; number <= 20; ++number) Log::Error(QString("oops\n%1").arg(number));
    Advance(0.2);
    EXPECT_EQ(endpoint.bodies.size(), 1);
    EXPECT_EQ(Stored().size(), 19);
    EXPECT_TRUE(Stored().first().startsWith(R"({"logType":"Error","log":"oops2","stackTrace":"","gameTime":")"));
}

TEST_F(ErrorReports, ADeliveredBatchLeavesWhatCameMeanwhile) {
    // A record cut short by an earlier run must neither be sent nor block the others: the batch
    // holds one entry, and two errors wait afterwards.
    Files::Write(path, "half a rec");
    tracker->AddUserParam("city", "İzmir");
    tracker->AddLogParam("build", "7");
    Log::Error("oops first");
    Log::Error("oops second");
    Advance(0.2);
    Log::Error("oops too soon");
    Advance(0.2);

    ASSERT_EQ(endpoint.bodies.size(), 1);
    const QJsonObject report = Json::ParseObject(endpoint.bodies[0]);
    ASSERT_EQ(report["data"].toArray().size(), 1);
    EXPECT_EQ(report["data"][0]["build"], "7");
    EXPECT_EQ(report["device"].toObject().size(), 33);
    EXPECT_TRUE(endpoint.bodies[0].endsWith(R"("user":{"city":"\u0130zmir"}})"));
    EXPECT_EQ(Stored().size(), 2);
}

TEST_F(ErrorReports, ALongLineMakesAShortRecordThatCrowdsOutNoOther) {
    endpoint.status = 500;
    Log::Error("oops first");
    // Five characters of \"oops \" and a million more make the 1000005 that the shortened record
    // reports.
    Log::Error("oops " + QString(1'000'000, 'x'));
    Log::Error("oops last");
    Advance(0.2);
    ASSERT_EQ(Stored().size(), 3);
    EXPECT_LT(Stored()[1].size(), 1200);
    EXPECT_TRUE(Stored()[1].contains("x... (1000005 characters)"));
}

TEST_F(ErrorReports, AnOversizedFileIsReplacedByAComplaint) {
    Files::Write(path, QByteArray(200'000, 'x'));
    Log::Error("oops");
    ASSERT_EQ(Stored().size(), 2);
    EXPECT_TRUE(Stored().first().contains("Log File is out of Memory"));
}

}  // namespace
}  // namespace tessel
