#pragma once

#include <QJsonObject>
#include <vector>

#include "platform/system/NamedEnum.h"

namespace tessel {

/// How severe a line is: the smaller, the worse. The names go into error reports.
NAMED_ENUM(LogType, Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4);

/// The log level and the known tags, from ":/assets/config/LoggerConfigs.json".
class LoggerConfigs {
public:
    struct TagArgs {
        QString tag;
        bool isActive = true;
        /// Whether the tag's lines become breadcrumbs of crash reports.
        bool sendCrashlytics = true;
    };

    LoggerConfigs() = default;
    explicit LoggerConfigs(const QJsonObject& json);
    static LoggerConfigs& Instance();

    LogType LogLevel() const { return logLevel; }
    void SetLogLevel(LogType level) { logLevel = level; }
    const std::vector<TagArgs>& Tags() const { return tags; }
    /// The first entry for the tag, or null.
    const TagArgs* GetTagArg(const QString& tag) const;
    /// Switches every tag, and the level with them.
    void SetIsDebug(bool isDebug);

private:
    LogType logLevel = LogType::Log;
    std::vector<TagArgs> tags;
};

}  // namespace tessel
