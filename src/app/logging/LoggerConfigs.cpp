/*
 * Reads the log level and the tag entries from JSON once, on the first call of Instance, and then
 * answers from memory. A file that can't be read counts as an empty object, which gives level Log
 * and no tags.
 */
#include "app/logging/LoggerConfigs.h"

#include "platform/system/Json.h"
#include "platform/system/PerRun.h"

namespace tessel {

LoggerConfigs::LoggerConfigs(const QJsonObject& json)
    : logLevel(EnumFromInt<LogType>(json["logLevel"].toInt(-1)).value_or(LogType::Log)) {
    for (const QJsonValue entry : json["tags"].toArray()) {
        tags.push_back(
            {entry["tag"].toString(), entry["isActive"].toBool(true), entry["sendCrashlytics"].toBool(true)});
    }
}

LoggerConfigs& LoggerConfigs::Instance() {
    static PerRun<std::optional<LoggerConfigs>> instance;
    if (!*instance) instance->emplace(Json::ReadFile(":/assets/config/LoggerConfigs.json").value_or(QJsonObject()));
    return **instance;
}

const LoggerConfigs::TagArgs* LoggerConfigs::GetTagArg(const QString& tag) const {
    const auto found = std::ranges::find(tags, tag, &TagArgs::tag);
    return found == tags.end() ? nullptr : &*found;
}

void LoggerConfigs::SetIsDebug(bool isDebug) {
    for (TagArgs& entry : tags) entry.isActive = isDebug;
    logLevel = isDebug ? LogType::Log : LogType::Assert;
}

}  // namespace tessel
