#include "platform/system/Log.h"

#include <QScopedValueRollback>
#include <atomic>
#include <cstdio>

#include "platform/system/Tasks.h"

namespace tessel::Log {
namespace {

std::atomic<LogLevel> printLevel = LogLevel::Info;

void Announce(const LogLine& line) {
    // A listener that logs must not be told of its own line.
    static bool isAnnouncing = false;
    if (isAnnouncing) return;
    const QScopedValueRollback announcing(isAnnouncing, true);
    OnLine().Execute(line);
}

void Write(const LogLine& line) {
    static constexpr const char* labels[] = {"info", "warning", "error", "exception"};
    if (line.level >= printLevel) std::fprintf(stderr, "[%s] %s\n", labels[int(line.level)], qUtf8Printable(line.text));
    if (Tasks::IsMainThread()) {
        Announce(line);
    } else {
        Tasks::Post([line] { Announce(line); });
    }
}

void WriteQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const bool isInfo = type == QtDebugMsg || type == QtInfoMsg;
    const LogLevel level = isInfo ? LogLevel::Info : type == QtWarningMsg ? LogLevel::Warning : LogLevel::Error;
    const QString place = context.file ? QString("%1:%2").arg(context.file).arg(context.line) : QString();
    Write({level, text, place, true});
}

}  // namespace

void Info(const QString& text) {
    Write({LogLevel::Info, text});
}

void Warning(const QString& text) {
    Write({LogLevel::Warning, text});
}

void Error(const QString& text) {
    Write({LogLevel::Error, text});
}

void Exception(const std::exception& exception) {
    Write({LogLevel::Exception, QString::fromUtf8(exception.what())});
}

Event<LogLine>& OnLine() {
    static Event<LogLine> event;
    return event;
}

void SetPrintLevel(LogLevel level) {
    printLevel = level;
}

void CaptureQtMessages() {
    qInstallMessageHandler(WriteQtMessage);
}

}  // namespace tessel::Log
