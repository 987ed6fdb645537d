#pragma once

#include <QMap>

#include "platform/services/LocalService.h"
#include "platform/services/OutsideService.h"
#include "platform/system/Event.h"

namespace tessel {

/// The service that delivers push messages to this device.
class IPushMessaging : public OutsideService<IPushMessaging> {
public:
    using MessageData = QMap<QString, QString>;

    static IPushMessaging& LocalProvider();

    /// Answered by OnTokenReceived, which is also raised whenever the token changes.
    virtual void RequestToken() = 0;

    Event<QString> OnTokenReceived;
    Event<MessageData> OnMessageReceived;
};

class LocalPushMessaging : public IPushMessaging, public LocalService {
public:
    void RequestToken() override;
    /// Gives the device another token.
    void InjectToken(const QString& newToken);
    void InjectMessage(const MessageData& data);

private:
    QString token = "sandbox-push-token";
};

}  // namespace tessel
