/*
 * Meters incoming messages with two allowances, one of values and one of messages, both refilled
 * by the time since the previous call.
 */
#include "platform/sfs/FloodGuard.h"

#include <algorithm>

#include "platform/system/Clock.h"

namespace tessel::sfs {

FloodGuard::FloodGuard() : lastSeconds(Clock::RealSeconds()) {}

bool FloodGuard::Allowance::Take(double amount, double elapsedSeconds) {
    // The cap applies before the amount is taken: with 900,000 values left, one second brings
    // 1,000,000 and not 1,150,000.
    left = std::min(atOnce, left + elapsedSeconds * perSecond) - amount;
    return left >= 0;
}

std::optional<QString> FloodGuard::Admit(int values) {
    const double now = Clock::RealSeconds();
    // A clock that steps back counts as no time passed.
    const double elapsed = std::max(0.0, now - std::exchange(lastSeconds, now));
    // Both are counted, so that one that ran out does not hide the other.
    const bool areValuesLeft = this->values.Take(values, elapsed);
    const bool areMessagesLeft = messages.Take(1, elapsed);
    if (!areValuesLeft) return QString("The server sent more than %1 values a second").arg(valuesPerSecond);
    if (!areMessagesLeft) return QString("The server sent more than %1 messages a second").arg(messagesPerSecond);
    return std::nullopt;
}

}  // namespace tessel::sfs
