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

void Emit(const LogLine& line);

QString HeldBackNote(qint64 count) {
    return QString("%1 more lines like the next were left out").arg(count);
}

/// Holds back a line that comes again and again, so that one complaint, repeated by a peer, cannot drown the log, its
/// listeners and the error records. Lines are told apart by their text.
class Repeats {
public:
    static constexpr int linesPerWindow = 10;
    static constexpr double windowSeconds = 10;

    /// The lines to write for `line`, in order: nothing of it when it is held back, and before it what was held back of
    /// it or, once their windows have closed, of other lines.
    QList<LogLine> Admit(const LogLine& line) {
        const double now = Clock::RealSeconds();
        QList<LogLine> lines;
        const std::scoped_lock lock(mutex);
        // Each run, and so each test, starts with a clean slate.
        if (!isForgottenAtEndOfRun && Tasks::IsMainThread()) {
            isForgottenAtEndOfRun = true;
            detail::AtEndOfRun([this] {
                for (const LogLine& late : ForgetAll()) Emit(late);
            });
        }
        const size_t key = qHash(line.text);
        TellOfHeldBack(lines, [&](size_t other, const Seen& entry) { return other != key && IsClosed(entry, now); });
        if (seen.size() >= maxTexts) Forget(now, lines);
        auto found = seen.find(key);
        if (found == seen.end()) {
            found = seen.insert(key, Seen{now});
        } else if (IsClosed(*found, now)) {
            const qint64 heldBack = std::exchange(*found, Seen{now}).heldBack;
            if (heldBack > 0) {
                holding.removeOne(key);
                lines.append({line.level, HeldBackNote(heldBack)});
            }
        }
        Seen& seenLine = *found;
        if (++seenLine.count <= linesPerWindow) {
            lines.append(line);
        } else {
            if (++seenLine.heldBack == 1) holding.append(key);
            seenLine.last = line;
        }
        return lines;
    }

private:
    static constexpr qsizetype maxTexts = 1000;

    struct Seen {
        double since = 0;
        int count = 0;
        qint64 heldBack = 0;
        /// Written late when no line like it comes after the window, so that the count is not lost.
        LogLine last;
    };

    static bool IsClosed(const Seen& line, double now) {
        // A clock set back, as a test does, starts afresh too.
        return now >= line.since + windowSeconds || now < line.since;
    }

    /// The last line held back is written itself, after a note of those held back before it.
    template <class Predicate>
    void TellOfHeldBack(QList<LogLine>& lines, Predicate isDue) {
        holding.removeIf([&](size_t key) {
            Seen& line = seen[key];
            if (!isDue(key, line)) return false;
            if (line.heldBack > 1) lines.append({line.last.level, HeldBackNote(line.heldBack - 1)});
            lines.append(std::exchange(line.last, {}));
            line.heldBack = 0;
            return true;
        });
    }

    QList<LogLine> ForgetAll() {
        QList<LogLine> lines;
        const std::scoped_lock lock(mutex);
        TellOfHeldBack(lines, [](size_t, const Seen&) { return true; });
        seen.clear();
        isForgottenAtEndOfRun = false;
        return lines;
    }

    void Forget(double now, QList<LogLine>& lines) {
        // A line still holding some back is kept for its note.
        seen.removeIf([now](const auto& entry) { return IsClosed(entry.value(), now) && entry.value().heldBack == 0; });
        if (seen.size() < maxTexts) return;
        TellOfHeldBack(lines, [](size_t, const Seen&) { return true; });
        seen.clear();
    }

    std::mutex mutex;
    QHash<size_t, Seen> seen;
    /// The keys of lines with some held back.
    QList<size_t> holding;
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
    for (const LogLine& admitted : SeenLines().Admit(line)) Emit(admitted);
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
