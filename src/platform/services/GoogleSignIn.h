#pragma once

#include <optional>

#include "platform/services/LocalService.h"
#include "platform/services/OutsideService.h"
#include "platform/system/NamedEnum.h"

namespace tessel {

/// How a sign-in ended. Dismissed is the player's own doing; all the others but Success are faults.
NAMED_ENUM(GoogleSignInStatus, Success, Dismissed, ApiNotConnected, Canceled, Interrupted, InvalidAccount, Timeout,
           DeveloperError, InternalError, NetworkError, Error, Unknown);

/// The Google sign-in client.
class IGoogleSignIn : public OutsideService<IGoogleSignIn> {
public:
    struct Configuration {
        bool requestAuthCode = false;
        QString webClientId;
        bool forceTokenRefresh = false;
    };

    struct Result {
        GoogleSignInStatus status = GoogleSignInStatus::Success;
        QString errorMessage;
        QString userId;
        QString displayName;
        QString authCode;
    };

    using Done = std::function<void(const Result&)>;

    static IGoogleSignIn& LocalProvider();

    virtual bool IsConfigured() const = 0;
    virtual void Configure(const Configuration& configuration) = 0;
    virtual void SignInSilently(Done done) = 0;
    virtual void SignIn(Done done) = 0;
    virtual void SignOut() = 0;
};

/// One test account, which stays signed in across runs. A failure of a sign-in may name a GoogleSignInStatus.
class LocalGoogleSignIn : public IGoogleSignIn, public LocalService {
public:
    bool IsConfigured() const override { return isConfigured; }
    void Configure(const Configuration& configuration) override;
    void SignInSilently(Done done) override;
    void SignIn(Done done) override;
    void SignOut() override;

private:
    bool isConfigured = false;
};

}  // namespace tessel
