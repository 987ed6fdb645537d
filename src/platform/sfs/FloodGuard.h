#pragma once

#include <QString>
#include <optional>

namespace tessel::sfs {

/// Tells a server that floods the client from a busy one. A server may send at once four messages of the most values
/// that one may hold, or 20,000 messages, and a quarter of either each second after that: far beyond the busiest hall,
/// whose largest message, the game settings, holds a few thousand values.
class FloodGuard {
public:
    static constexpr double valuesAtOnce = 1'000'000;
    static constexpr double valuesPerSecond = 250'000;
    static constexpr double messagesAtOnce = 20'000;
    static constexpr double messagesPerSecond = 5'000;

    FloodGuard();

    /// Counts one message that holds `values`. Returns why the server floods when it went beyond its allowance.
    std::optional<QString> Admit(int values);

private:
    /// Fills up with the real clock, to at most what may come at once.
    struct Allowance {
        double atOnce;
        double perSecond;
        double left = atOnce;

        bool Take(double amount, double elapsedSeconds);
    };

    Allowance values{valuesAtOnce, valuesPerSecond};
    Allowance messages{messagesAtOnce, messagesPerSecond};
    double lastSeconds;
};

}  // namespace tessel::sfs
