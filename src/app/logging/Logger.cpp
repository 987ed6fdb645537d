/*
 * Filters tagged lines and passes them on. LogInfo, LogWarning and LogError meet in Write, which
 * looks the tag up in LoggerConfigs and then serves the platform's log, the crash reporter and the
 * listeners in that order. The platform's filter lets everything up to Log through until Init
 * copies the configured level into it.
 */
#include "app/logging/Logger.h"

#include "platform/system/Log.h"
#include "platform/system/PerRun.h"
#include "store/analytics/AnalyticFactory.h"

namespace tessel::Logger {
namespace {

PerRun<LogType> filterLevel{LogType::Log};

void WriteToPlatform(const QString& message, LogType level) {
    // A smaller number is worse: with the filter at Warning (2), a Log line (3) stops here and an
    // Error (0) passes. Write still offers a stopped line to the crash reporter and the listeners.
    if (level > *filterLevel) return;
    switch (level) {
        case LogType::Log: return Log::Info(message);
        case LogType::Warning: return Log::Warning(message);
        default: return Log::Error(message);
    }
}

void Write(const QString& message, LogType level, const QString& tag) {
    const LoggerConfigs& configs = LoggerConfigs::Instance();
    const LoggerConfigs::TagArgs* entry = configs.GetTagArg(tag);
    if (!entry) {
        // Goes straight to the platform's log: LogWarning would come back here with the DEFAULT
        // tag, and without end if that tag had no entry either.
        Log::Warning(QString("TAG \"%1\" is not found in LoggerConfig").arg(tag));
        return;
    }
    // An inactive tag silences only its least severe lines.
    if (level == configs.LogLevel() && !entry->isActive) return;

    WriteToPlatform(message, level);
    if (entry->sendCrashlytics) store::AnalyticFactory::Instance().Log(message);
    OnMessageHandled().Execute(message, level, tag, *entry);
}

}  // namespace

void Init() {
    *filterLevel = LoggerConfigs::Instance().LogLevel();
    // Lines that go straight to the platform's log obey the level too.
    if (*filterLevel < LogType::Log) {
        Log::SetPrintLevel(*filterLevel == LogType::Warning ? LogLevel::Warning : LogLevel::Error);
    }
}

void LogInfo(const QString& message, const QString& tag) {
    Write(message, LogType::Log, tag);
}

void LogWarning(const QString& message, const QString& tag) {
    Write(message, LogType::Warning, tag);
}

void LogError(const QString& message, const QString& tag) {
    Write(message, LogType::Error, tag);
}

void SetCustomKey(const QString& key, const QString& value) {
    store::AnalyticFactory::Instance().SetCustomKey(key, value);
}

Event<QString, LogType, QString, LoggerConfigs::TagArgs>& OnMessageHandled() {
    static PerRun<Event<QString, LogType, QString, LoggerConfigs::TagArgs>> event;
    return *event;
}

}  // namespace tessel::Logger
