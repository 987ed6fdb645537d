/*
 * Sends lines through the Logger and compares what reaches the ordinary log with what reaches a
 * recording crash reporter. The reporter is registered and the shared LoggerConfigs replaced
 * before the first line, because tag and level are looked up there for each line.
 */
#include "app/logging/Logger.h"

#include "app/GameManager.h"
#include "platform/system/Json.h"
#include "store/analytics/AnalyticFactory.h"
#include "support/LogLines.h"

namespace tessel {
namespace {

using testing::ElementsAre;

// Messages and custom keys go into one list, so that their order relative to each other can be
// checked too.
struct Breadcrumbs : store::IAnalytic {
    QStringList lines;

    void Log(const QString& message) override { lines.append(message); }
    void SetCustomKey(const QString& key, const QString& value) override { lines.append(key + '=' + value); }
};

TEST(Logger, TagsAndLevelDecideWhereALineGoes) {
    const auto crashReporter = std::make_shared<Breadcrumbs>();
    store::AnalyticFactory::RegisterEvents(crashReporter);
    // ADS is listed twice and the first entry counts: its information lines are silenced, yet its
    // warnings pass. An entry that leaves out a switch has it on, as GAME shows.
    LoggerConfigs::Instance() = LoggerConfigs(Json::ParseObject(
        R"({"tags": [{"tag": "ADS", "isActive": false}, {"tag": "ADS"}, {"tag": "GAME"}, {"tag": "LOGIN", "sendCrashlytics": false}]})"));
    LogLines log(LogLevel::Info);

    Logger::LogInfo("silenced", LOG_TAGS::ADS);
    Logger::LogWarning("still heard", LOG_TAGS::ADS);
    Logger::LogInfo("kept private", LOG_TAGS::LOGIN);
    // Without a tag the line falls under DEFAULT, which this configuration lacks, so a complaint
    // is logged in its place.
    Logger::LogInfo("lost");
    LoggerConfigs::Instance().SetLogLevel(LogType::Warning);
    Logger::Init();
    Logger::LogInfo("only a breadcrumb", LOG_TAGS::GAME);
    GameManager::SetLoginType(LOGIN_TYPES::GOOGLE);

    EXPECT_THAT(log.Take(), ElementsAre("still heard", "kept private", "TAG \"DEFAULT\" is not found in LoggerConfig"));
    EXPECT_THAT(crashReporter->lines, ElementsAre("still heard", "only a breadcrumb", "login_type=GOOGLE"));
}

}  // namespace
}  // namespace tessel
