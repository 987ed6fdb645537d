#pragma once

#include <QString>
#include <exception>

#include "platform/system/Event.h"

namespace tessel {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogLine {
    LogLevel level = LogLevel::Info;
    QString text;
    /// Where the line came from, when that is known.
    QString stackTrace;
    /// Written by Qt or a template, not by the app's own code.
    bool isFromQt = false;
};

/// The platform's log sink: standard error, plus an event for each line.
namespace Log {

void Info(const QString& text);
void Warning(const QString& text);
void Error(const QString& text);
void Exception(const std::exception& exception);

/// Raised on the main thread for every line, also those from workers and from Qt.
Event<LogLine>& OnLine();

/// Lines below this level still raise OnLine but are not printed.
void SetPrintLevel(LogLevel level);

/// Routes Qt's and the templates' own messages through this sink.
void CaptureQtMessages();

/// Runs `action`, logging what it throws. Returns whether it ran to its end.
template <class Action>
bool Guard(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& exception) {
        Exception(exception);
        return false;
    }
}

}  // namespace Log
}  // namespace tessel
