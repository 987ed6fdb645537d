/*
 * Raises token and message events after the service's latency.
 */
#include "platform/services/PushMessaging.h"

namespace tessel {

IPushMessaging& IPushMessaging::LocalProvider() {
    return Local<LocalPushMessaging>();
}

void LocalPushMessaging::RequestToken() {
    if (Record("RequestToken").isEmpty()) InjectToken(token);
}

void LocalPushMessaging::InjectToken(const QString& newToken) {
    token = newToken;
    // The token is read when the answer fires, so two quick injections both deliver the newer one.
    AnswerLater([this] { OnTokenReceived.Execute(token); });
}

void LocalPushMessaging::InjectMessage(const MessageData& data) {
    AnswerLater([this, data] { OnMessageReceived.Execute(data); });
}

}  // namespace tessel
