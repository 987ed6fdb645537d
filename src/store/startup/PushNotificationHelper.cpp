#include "store/startup/PushNotificationHelper.h"

#include "app/utils/PlayerPrefsUtils.h"
#include "net/EngineSmartFoxManager.h"
#include "net/SFSObserver.h"
#include "platform/system/Clock.h"
#include "platform/system/CredentialStore.h"
#include "protocol/zone/ZoneMessages.h"
#include "store/startup/FirebaseAppHelper.h"
#include "store/startup/OutsidePayload.h"
#include "store/startup/StartedOnce.h"

namespace tessel::store {
namespace {

constexpr char tokenKey[] = "push_token";
constexpr char lastUpdateKey[] = "last_push_token_update";
constexpr char registeredKey[] = "firebase_push_is_registered";

StartedOnce<PushNotificationHelper> instance;

qint64 NowInTicks() {
    constexpr qint64 msFromYearOneTo1970 = 62'135'596'800'000;
    constexpr qint64 ticksPerMs = 10'000;
    return (Clock::UtcMs() + msFromYearOneTo1970) * ticksPerMs;
}

}  // namespace

void PushNotificationHelper::Init() {
    instance.Start();
}

PushNotificationHelper& PushNotificationHelper::Instance() {
    return instance.Get();
}

PushNotificationHelper::PushNotificationHelper() {
    SFSObserver& hub = SFSObserver::Instance();
    hub.OnSetResultPushRegistration.AddListener(this, &PushNotificationHelper::OnSetResultPushRegistration);
    // That push ends every sign-in, so a token that came earlier goes out then.
    hub.OnSetNotifications.AddListener(this, &PushNotificationHelper::TryToSendToken);
    FirebaseAppHelper::CheckAndFixDependenciesAsync(Guarded(this, [this](DependencyStatus) { ListenToMessaging(); }));
}

void PushNotificationHelper::Dispose() {
    SFSObserver::Instance().OnSetResultPushRegistration.RemoveListeners(this);
    SFSObserver::Instance().OnSetNotifications.RemoveListeners(this);
}

QString PushNotificationHelper::PushToken() const {
    if (!token) {
        CredentialStore::MoveFromPreferences(tokenKey);
        token = CredentialStore::Get(tokenKey).value_or(QString());
    }
    return *token;
}

void PushNotificationHelper::SetPushToken(const QString& newToken) {
    PlayerPrefsUtils::SetLong(lastUpdateKey, NowInTicks());
    if (newToken == PushToken()) return;
    SetIsRegistered(false);
    // Kept for the run even where the device cannot store it, so that it is still registered; a token that was not
    // stored is fetched again at the next start.
    token = newToken;
    CredentialStore::Set(tokenKey, newToken);
}

qint64 PushNotificationHelper::LastPushTokenUpdate() const {
    return PlayerPrefsUtils::GetLong(lastUpdateKey);
}

bool PushNotificationHelper::IsRegistered() const {
    return PlayerPrefsUtils::GetBool(registeredKey, false);
}

void PushNotificationHelper::SetIsRegistered(bool isRegistered) {
    PlayerPrefsUtils::SetBool(registeredKey, isRegistered);
    if (isRegistered) IPushMessaging::Instance().OnTokenReceived.RemoveListeners(this);
}

bool PushNotificationHelper::IsUpdateRequiredForPushToken() const {
    return LastPushTokenUpdate() < NowInTicks() - OneWeekTicks || PushToken().isEmpty() || !IsRegistered();
}

void PushNotificationHelper::ListenToMessaging() {
    IPushMessaging& messaging = IPushMessaging::Instance();
    messaging.OnMessageReceived.AddListener(this, &PushNotificationHelper::OnMessageReceived);
    if (!IsUpdateRequiredForPushToken()) return;
    messaging.OnTokenReceived.AddListener(this, &PushNotificationHelper::OnTokenReceived);
    messaging.RequestToken();
}

void PushNotificationHelper::OnTokenReceived(const QString& token) {
    SetPushToken(token);
    TryToSendToken();
}

void PushNotificationHelper::OnMessageReceived(const IPushMessaging::MessageData& data) {
    QJsonObject payload;
    for (const auto& [key, value] : data.asKeyValueRange()) payload[key] = value;
    if (AdmitOutsidePayload(payload)) AdditionalData = payload;
}

void PushNotificationHelper::TryToSendToken() {
    if (PushToken().isEmpty() || !EngineSmartFoxManager::IsConnected() || IsRegistered()) return;
    SetPushRegistrationIdRequest(PushToken(), true).Send();
}

void PushNotificationHelper::OnSetResultPushRegistration() {
    SFSObserver::Instance().OnSetResultPushRegistration.RemoveListeners(this);
    SetIsRegistered(true);
}

}  // namespace tessel::store
