#pragma once

#include "app/vocabulary/AppIdentity.h"
#include "app/vocabulary/Login.h"
#include "net/AbstractSFSZoneRequest.h"

namespace tessel {

class IAuthenticator;

/// Everything that the zone login tells the server besides the name and the password.
struct LoginParams : ISFSRequest {
    struct DeviceInfo {
        QString deviceModel;
        QString operatingSystem;
        QString systemLanguage;

        SFSObject Params() const;
    };

    struct AgeGate {
        int age = 0;
        int offlineFailCount = 0;
        qint64 lockRemainingTime = 0;

        SFSObject Params() const;
    };

    struct SupportedModules {
        SFSObject Params() const { return {{"mv2", true}}; }
    };

    /// Reads the device, the configuration and the link that opened the app, and draws a new random number.
    static LoginParams Gather(LOGIN_TYPES accountType, IAuthenticator& authenticator, int lastSendingAge);

    SFSObject Params() const override;
    /// Built for one login and never kept.
    QString Password() const;

    QString deviceUniqueId;
    QString accessToken;
    int randomVal = 0;
    bool skipRegularUpdate = false;
    QString appVersion;
    int platform = 0;
    QString language;
    qint64 utcTimeOffsetAsMs = 0;
    QString marketName;
    int internetReachability = 0;
    DeviceInfo deviceInfo;
    AgeGate ageGate;
    LOGIN_TYPES accountType = LOGIN_TYPES::GUEST;
    TESSEL_APP tesselApp = TESSEL_APP::TESSEL;
    std::shared_ptr<ISFSRequest> details;
    SupportedModules supportedModules;
    bool isAchievementLogin = false;
    QString invitedById;
};

}  // namespace tessel
