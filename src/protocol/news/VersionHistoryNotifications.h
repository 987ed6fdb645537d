/*
 * Holds the version texts that the news feed parses from its own data; an empty list means the
 * feed gets no version history entry.
 */
#pragma once

#include "net/ServerResponse.h"
#include "protocol/notifications/INotification.h"

namespace tessel {

/// What one version of the app brought.
class VersionHistoryViewModel : public ServerResponse {
public:
    const QString& Version() const { return version; }
    void SetVersion(QString value) { version = std::move(value); }
    const QString& Text() const { return text; }
    void SetText(QString value) { text = std::move(value); }

private:
    void Parse(const SFSObject& data) override;

    QString version;
    QString text;
};

/// The app's versions, newest first.
class VersionHistoryNotifications : public INotification {
public:
    // Adds to the entries already held, then sorts them all; equal versions keep their order.
    void Parse(const SFSObject& notifications) override;
    // Nothing to stop, as this store subscribes to no event.
    void Dispose() override {}

    const std::vector<VersionHistoryViewModel>& Data() const { return data; }

private:
    std::vector<VersionHistoryViewModel> data;
};

}  // namespace tessel
