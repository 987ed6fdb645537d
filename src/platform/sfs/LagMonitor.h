#pragma once

#include <QtGlobal>
#include <deque>

namespace tessel::sfs {

/// Says when to ping, and averages the latest round trips.
class LagMonitor {
public:
    LagMonitor(int intervalSeconds, int queueSize);

    /// True once per interval; the ping counts as sent.
    bool TakeDuePing();
    /// The mean in milliseconds, this answer included.
    int OnPong();

private:
    qint64 intervalMs;
    size_t queueSize;
    qint64 lastPingMs;
    std::deque<qint64> roundTrips;
};

}  // namespace tessel::sfs
