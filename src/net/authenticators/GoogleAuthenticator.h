/*
 * Declares the Google kind of account and the extra data its login carries. A successful Login
 * fills userId, authCode and displayName; the accessors and Details then hand them to the game
 * server's login. The refresh token takes another way: it arrives through SetRefreshToken and goes
 * out with the next Details.
 */
#pragma once

#include "net/AbstractSFSZoneRequest.h"
#include "net/authenticators/IAuthenticator.h"
#include "platform/services/GoogleSignIn.h"

namespace tessel {

/// What a Google login or link carries besides its token.
class GPGSDetails : public ISFSRequest {
public:
    GPGSDetails(QString displayName, QString idToken, QString gpgsRefreshToken)
        : displayName(std::move(displayName)),
          idToken(std::move(idToken)),
          gpgsRefreshToken(std::move(gpgsRefreshToken)) {}

    SFSObject Params() const override;

private:
    QString displayName;
    QString idToken;
    QString gpgsRefreshToken;
};

/// Signs in with Google: silently when that has worked before, and with one retry after a passing fault.
class GoogleAuthenticator : public IAuthenticator {
public:
    void Logout() override;
    void Login(Done callBack, bool grantAllPermission) override;
    QString UserName() const override { return userId; }
    QString AccessToken() override { return authCode; }
    std::shared_ptr<ISFSRequest> Details() const override;
    void SetRefreshToken(const QString& token) override;

private:
    // Counts tries after the first, so one login makes at most two rounds.
    static constexpr int MAX_RETRY_COUNT = 1;

    static IGoogleSignIn::Configuration GetConfiguration(bool forceRefresh);
    static bool IsLoggedInBeforeSuccessfully();
    void SetIsLoggedInBeforeSuccessfully(bool value);
    void SignInInteractively(Done callBack);
    void OnAuthenticationFinished(const IGoogleSignIn::Result& result, const Done& callBack);
    void OnFault(const IGoogleSignIn::Result& result, const Done& callBack);

    // Tries repeated since the last settled outcome.
    int retryCount = 0;
    QString userId;
    // Serves twice: as the access token and, inside Details, as the idToken of GPGSDetails.
    QString authCode;
    QString refreshToken;
    QString displayName;
};

}  // namespace tessel
