#pragma once

#include "app/logging/LoggerConfigs.h"
#include "platform/system/Event.h"

namespace tessel {

namespace LOG_TAGS {
inline constexpr char LOGIN[] = "LOGIN";
inline constexpr char PAYMENT[] = "PAYMENT";
inline constexpr char ADS[] = "ADS";
inline constexpr char SFS_DATA_OUT[] = "SFS_DATA_OUT";
inline constexpr char SFS_DATA_IN[] = "SFS_DATA_IN";
inline constexpr char PUSH_NOTIFICATION[] = "PUSH_NOTIFICATION";
inline constexpr char GAME[] = "GAME";
inline constexpr char EXTENSION[] = "EXTENSION";
inline constexpr char ADJUST[] = "ADJUST";
inline constexpr char GENERAL[] = "GENERAL";
inline constexpr char VOICE_CHAT[] = "VOICE_CHAT";
}  // namespace LOG_TAGS

/// Tagged logging: LoggerConfigs decides which lines are written and which reach the crash reporter. Main thread only.
namespace Logger {

inline constexpr char DEFAULT_TAG[] = "DEFAULT";

/// Starts filtering by the configured level.
void Init();

void LogInfo(const QString& message, const QString& tag = DEFAULT_TAG);
void LogWarning(const QString& message, const QString& tag = DEFAULT_TAG);
void LogError(const QString& message, const QString& tag = DEFAULT_TAG);

/// Attaches a value to later crash reports.
void SetCustomKey(const QString& key, const QString& value);

/// Raised with the message, its level, its tag and the tag's entry.
Event<QString, LogType, QString, LoggerConfigs::TagArgs>& OnMessageHandled();

}  // namespace Logger
}  // namespace tessel
