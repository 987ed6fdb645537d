#pragma once

#include <QtGlobal>

/// The server's clock for code that may run before the game settings arrive; until then the device's stands in.
namespace tessel::ServerClock {

/// Milliseconds since 1970 in UTC.
qint64 Now();
/// Milliseconds left until a server time, never below 0.
qint64 RemainingUntil(qint64 dateUtc);

}  // namespace tessel::ServerClock
