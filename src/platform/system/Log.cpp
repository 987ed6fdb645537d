#include "platform/system/Log.h"

#include <QHash>
#include <QScopedValueRollback>
#include <atomic>
#include <cstdio>
#include <mutex>

#include "platform/system/Clock.h"
#include "platform/system/PerRun.h"
#include "platform/system/Tasks.h"

namespace tessel::Log {
namespace {

std::atomic<LogLevel> printLevel = LogLevel::Info;

/// Holds back a line that comes again and again, so that one complaint, repeated by a peer, cannot drown the log, its
/// listeners and the error records. Lines are told apart by their text.
class Repeats {
public:
    static constexpr int linesPerWindow = 10;
    static constexpr double windowSeconds = 10;

    /// Whether to write the line. When it opens a new window after lines like it were held back, `heldBack` says how
    /// many.
    bool Admit(const QString& text, qint64& heldBack) {
        const double now = Clock::RealSeconds();
        const std::scoped_lock lock(mutex);
        // Each run, and so each test, starts with a clean slate.
        if (!isForgottenAtEndOfRun && Tasks::IsMainThread()) {
            isForgottenAtEndOfRun = true;
            detail::AtEndOfRun([this] { ForgetAll(); });
        }
        if (seen.size() >= maxTexts) Forget(now);
        const size_t key = qHash(text);
        auto found = seen.find(key);
        if (found == seen.end()) {
            found = seen.insert(key, Seen{now});
        } else if (now >= found->since + windowSeconds || now < found->since) {
            // A clock set back, as a test does, starts afresh too.
            heldBack = std::exchange(*found, Seen{now}).heldBack;
        }
        Seen& line = *found;
        if (++line.count <= linesPerWindow) return true;
        ++line.heldBack;
        return false;
    }

private:
    static constexpr qsizetype maxTexts = 1000;

    struct Seen {
        double since = 0;
        int count = 0;
        qint64 heldBack = 0;
    };

    void ForgetAll() {
        const std::scoped_lock lock(mutex);
        seen.clear();
        isForgottenAtEndOfRun = false;
    }

    void Forget(double now) {
        seen.removeIf([now](const auto& entry) { return now >= entry.value().since + windowSeconds; });
        if (seen.size() >= maxTexts) seen.clear();
    }

    std::mutex mutex;
    QHash<size_t, Seen> seen;
    bool isForgottenAtEndOfRun = false;
};

Repeats& SeenLines() {
    static Repeats repeats;
    return repeats;
}

void Announce(const LogLine& line) {
    // A listener that logs must not be told of its own line.
    static bool isAnnouncing = false;
    if (isAnnouncing) return;
    const QScopedValueRollback announcing(isAnnouncing, true);
    OnLine().Execute(line);
}

void Emit(const LogLine& line) {
    static constexpr const char* labels[] = {"info", "warning", "error", "exception"};
    if (line.level >= printLevel) std::fprintf(stderr, "[%s] %s\n", labels[int(line.level)], qUtf8Printable(line.text));
    if (Tasks::IsMainThread()) {
        Announce(line);
    } else {
        Tasks::Post([line] { Announce(line); });
    }
}

void Write(const LogLine& line) {
    qint64 heldBack = 0;
    if (!SeenLines().Admit(line.text, heldBack)) return;
    if (heldBack > 0) Emit({line.level, QString("%1 more lines like the next were left out").arg(heldBack)});
    Emit(line);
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
