#pragma once

#include <QStringList>

#include "platform/system/Log.h"

namespace tessel {

/// Collects the log's lines of `least` level or worse, for as long as it lives.
class LogLines : public Tracked {
public:
    explicit LogLines(LogLevel least = LogLevel::Warning) {
        Log::OnLine().AddListener(this, [this, least](const LogLine& line) {
            if (line.level >= least) lines.append(line.text);
        });
    }

    /// The lines since the last call.
    QStringList Take() { return std::exchange(lines, {}); }

private:
    QStringList lines;
};

}  // namespace tessel
