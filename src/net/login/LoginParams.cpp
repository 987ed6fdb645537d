/*
 * Collects what the server is told at the zone login and turns it into request parameters and a
 * password. Gather fills the fields from the configuration, the device, the authenticator, the age
 * gate and the link that opened the app; Params and Password build on them afterwards. Both use
 * the same random number and device id, so they must be called on the same Gather result.
 */
#include "net/login/LoginParams.h"

#include "app/GameManager.h"
#include "app/bridge/NativeUtilsFactory.h"
#include "app/config/GameConfigs.h"
#include "app/localization/Localization.h"
#include "app/utils/DateUtils.h"
#include "app/vocabulary/PlatformUtils.h"
#include "net/authenticators/IAuthenticator.h"
#include "platform/system/Device.h"
#include "platform/system/Http.h"
#include "platform/system/Random.h"
#include "social/age_gate/AgeGateData.h"
#include "store/startup/DynamicLinkHelper.h"

namespace tessel {
namespace {

// The gate's own age is sent only once it is enough; until then the caller's lastSendingAge stands
// in. A lock that is already synced with the server is reported with 0 time left.
LoginParams::AgeGate ReadAgeGate(int lastSendingAge) {
    const social::AgeGateData& gate = *GameManager::AgeGate();
    return {.age = gate.IsEnoughAge() ? gate.Age() : lastSendingAge,
            .offlineFailCount = gate.OfflineFailCount(),
            .lockRemainingTime = gate.IsLockSyncWithServer() ? 0 : gate.LockRemainingTime()};
}

/// To the server, whatever is not a platform account is a guest.
int WireAccountType(LOGIN_TYPES type) {
    using enum LOGIN_TYPES;
    // GPGS and OFFLINE, for example, both go out with the number of GUEST.
    return int(type == FACEBOOK || type == GOOGLE || type == APPLE ? type : GUEST);
}

}  // namespace

SFSObject LoginParams::DeviceInfo::Params() const {
    return {{"deviceModel", deviceModel}, {"operatingSystem", operatingSystem}, {"systemLanguage", systemLanguage}};
}

SFSObject LoginParams::AgeGate::Params() const {
    return {
        {"playerAge", age}, {"ageGateOfflineFailCount", offlineFailCount}, {"lockRemainingTime", lockRemainingTime}};
}

// skipRegularUpdate is left at false here, so a caller that wants notNow sent as 1 has to set it
// before calling Params.
LoginParams LoginParams::Gather(LOGIN_TYPES accountType, IAuthenticator& authenticator, int lastSendingAge) {
    const GameConfigs& configs = GameConfigs::Instance();
    const store::DynamicLinkHelper& link = store::DynamicLinkHelper::Instance();
    LoginParams login;
    login.deviceUniqueId = NativeUtilsFactory::DeviceUniqueIdentifier();
    login.accessToken = authenticator.AccessToken();
    // Drawn between the limits of int, so it can be negative. It goes out as randomKey and also
    // opens the password; a second Gather would draw another number, and the two would no longer
    // agree.
    login.randomVal = Random::Shared().Int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    login.appVersion = configs.AppVersion();
    login.platform = PlatformUtils::CurrentPlatformId();
    login.language = Localization::LanguageCode().toLower();
    login.utcTimeOffsetAsMs = DateUtils::UTCTimeOffset();
    login.marketName = configs.StoreAsKey();
    login.internetReachability = int(Http::Reachability());
    // Filled by position. All three are strings, so a swapped order would still compile and send
    // them under the wrong names.
    login.deviceInfo = {Device::Model(), Device::OperatingSystem(), Device::SystemLanguage()};
    login.ageGate = ReadAgeGate(lastSendingAge);
    login.accountType = accountType;
    login.tesselApp = configs.TesselApp();
    login.details = authenticator.Details();
    login.isAchievementLogin = link.Event() == "first_install";
    // Stays empty without a room invitation, and Params then leaves iid out.
    login.invitedById = link.TryGetParameterByEvent<QString>("invite_to_room", "code", {});
    return login;
}

SFSObject LoginParams::Params() const {
    SFSObject params{{"deviceUniqueId", deviceUniqueId},
                     // Every kind of account sends its token under this name.
                     {"fbAccessToken", accessToken},
                     {"appVersion", appVersion},
                     {"platform", platform},
                     {"randomKey", randomVal},
                     {"language", language},
                     {"notNow", int(skipRegularUpdate)},
                     {"utcTimeOffsetAsMs", utcTimeOffsetAsMs},
                     {"store", marketName},
                     {"networkReachability", internetReachability},
                     {"device", deviceInfo.Params()},
                     {"ageGate", ageGate.Params()},
                     {"supportedModules", supportedModules.Params()}};
    // Details may be null, and their key depends on the kind of account. Those of any other kind
    // of login are not sent.
    if (details && accountType == LOGIN_TYPES::GOOGLE) params.Put("gpgsDetails", details->Params());
    if (details && accountType == LOGIN_TYPES::APPLE) params.Put("appleLoginDetails", details->Params());
    params.Put("accountType", WireAccountType(accountType));
    params.Put("tesselAppId", int(tesselApp));
    params.Put("tesselAppIdForFacebook", int(tesselApp));
    // These two keys are left out altogether when they have nothing to say, rather than sent as
    // false or as an empty text.
    if (isAchievementLogin) params.Put("achievementLogin", true);
    if (!invitedById.isEmpty()) params.Put("iid", invitedById);
    return params;
}

// The parts are joined without a separator, in the order random number, login key, device id. A
// randomVal of -7 makes the text begin with "-7".
QString LoginParams::Password() const {
    return QString::number(randomVal) + GameConfigs::Instance().LoginKey() + deviceUniqueId;
}

}  // namespace tessel
