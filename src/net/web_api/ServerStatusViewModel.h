#pragma once

#include <QString>

namespace tessel {

/// The web API's word on where the game server is, and whether it is open. A damaged answer is logged and says nothing.
struct ServerStatusViewModel {
    explicit ServerStatusViewModel(const QString& json);

    /// Whether `ServerIP` names a host at all: a host name, or an IPv4 or IPv6 address.
    bool HasServerAddress() const;

    bool IsMaintenance = false;
    QString ServerIP;
    QString Message;
    /// A date and time, as text.
    QString PlannedFinishAt;
};

}  // namespace tessel
