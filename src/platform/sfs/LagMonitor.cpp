/*
 * Schedules pings by the real clock and averages the latest round trips, each measured from the
 * last ping that was taken.
 */
#include "platform/sfs/LagMonitor.h"

#include <algorithm>
#include <numeric>

#include "platform/system/Clock.h"

namespace tessel::sfs {

LagMonitor::LagMonitor(int intervalSeconds, int queueSize)
    : intervalMs(std::max(intervalSeconds, 1) * 1000LL),
      queueSize(std::max(queueSize, 1)),
      lastPingMs(Clock::RealMs()) {}

bool LagMonitor::TakeDuePing() {
    if (Clock::RealMs() < lastPingMs + intervalMs) return false;
    lastPingMs = Clock::RealMs();
    return true;
}

int LagMonitor::OnPong() {
    roundTrips.push_back(Clock::RealMs() - lastPingMs);
    // The oldest goes first: a queue of 2 that gets 30, 50 and 70 ms answers 60.
    if (roundTrips.size() > queueSize) roundTrips.pop_front();
    return int(std::reduce(roundTrips.begin(), roundTrips.end()) / std::ssize(roundTrips));
}

}  // namespace tessel::sfs
