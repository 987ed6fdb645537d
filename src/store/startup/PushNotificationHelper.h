#pragma once

#include <QJsonObject>
#include <optional>

#include "platform/services/PushMessaging.h"

namespace tessel::store {

/// Keeps the device's push token registered with the game server, and the latest message's data for the lobby to run.
class PushNotificationHelper : public Tracked {
public:
    /// How long a token counts as fresh, in ticks of 100 ns. Despite the name, that is 16.8 hours.
    static constexpr qint64 OneWeekTicks = 604'800'000'000;

    static void Init();
    static PushNotificationHelper& Instance();

    PushNotificationHelper();
    void Dispose();

    QString PushToken() const;
    void SetPushToken(const QString& newToken);
    /// In ticks since the year 1.
    qint64 LastPushTokenUpdate() const;
    bool IsRegistered() const;
    void SetIsRegistered(bool isRegistered);
    bool IsUpdateRequiredForPushToken() const;

    bool HasActionData() const { return AdditionalData && AdditionalData->contains("evt"); }

    /// Whoever runs it resets it.
    std::optional<QJsonObject> AdditionalData;

private:
    void ListenToMessaging();
    void OnTokenReceived(const QString& token);
    void OnMessageReceived(const IPushMessaging::MessageData& data);
    void TryToSendToken();
    void OnSetResultPushRegistration();

    /// The stored token, read once.
    mutable std::optional<QString> token;
};

}  // namespace tessel::store
