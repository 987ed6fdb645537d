/*
 * Runs a Google sign-in from the first try to the final answer. Login tries silently if a stored
 * flag says that this worked before, and otherwise interactively; a silent failure also leads to
 * the interactive way. Results meet in OnAuthenticationFinished, which keeps the codes or passes a
 * fault to OnFault, and that may start Login once more. The stored flag and retryCount steer the
 * path, and both change together in SetIsLoggedInBeforeSuccessfully.
 */
#include "net/authenticators/GoogleAuthenticator.h"

#include "app/config/GameConfigs.h"
#include "app/utils/PlayerPrefsUtils.h"

namespace tessel {
namespace {

using Status = GoogleSignInStatus;

constexpr char signedInBeforeKey[] = "google_play_signed_in_before";

// What OnFault does about a status: the error to report, whether another try makes sense, and
// whether to sign out once the error is final.
struct Fault {
    LOGIN_ERRORS error;
    bool canRetry = true;
    bool signsOut = false;
};

Fault FaultOf(Status status) {
    using enum LOGIN_ERRORS;
    switch (status) {
        case Status::ApiNotConnected: return {GOOGLE_API_NOT_CONNECTED};
        case Status::Canceled: return {.error = GOOGLE_CANCELED, .canRetry = false};
        case Status::Interrupted: return {GOOGLE_INTERRUPTED};
        case Status::InvalidAccount: return {.error = GOOGLE_INVALID_ACCOUNT, .signsOut = true};
        case Status::Timeout: return {GOOGLE_TIMEOUT};
        case Status::InternalError: return {GOOGLE_INTERNAL_ERROR};
        case Status::NetworkError: return {GOOGLE_NETWORK_ERROR};
        case Status::Error: return {.error = GOOGLE_ERROR, .canRetry = false};
        default: return {GOOGLE_SOMETHING_WENT_WRONG};
    }
}

}  // namespace

SFSObject GPGSDetails::Params() const {
    return {{"gpgsRefreshToken", gpgsRefreshToken}, {"idToken", idToken}, {"displayName", displayName}};
}

IGoogleSignIn::Configuration GoogleAuthenticator::GetConfiguration(bool forceRefresh) {
    return {.requestAuthCode = true,
            .webClientId = GameConfigs::Instance().GoogleWebClientId(),
            .forceTokenRefresh = forceRefresh};
}

bool GoogleAuthenticator::IsLoggedInBeforeSuccessfully() {
    return PlayerPrefsUtils::GetBool(signedInBeforeKey, false);
}

void GoogleAuthenticator::SetIsLoggedInBeforeSuccessfully(bool value) {
    PlayerPrefsUtils::SetBool(signedInBeforeKey, value);
    // Each settled outcome passes through here, so the next login starts with its full number of
    // retries.
    retryCount = 0;
}

void GoogleAuthenticator::Logout() {
    IGoogleSignIn::Instance().SignOut();
}

void GoogleAuthenticator::Login(Done callBack, bool) {
    IGoogleSignIn& google = IGoogleSignIn::Instance();
    const bool signedInBefore = IsLoggedInBeforeSuccessfully();
    // Without an earlier success a token refresh is forced: a flag of false gives forceRefresh
    // true.
    if (!google.IsConfigured()) google.Configure(GetConfiguration(!signedInBefore));
    if (!signedInBefore) return SignInInteractively(std::move(callBack));

    google.SignInSilently(Guarded(this, [this, callBack](const IGoogleSignIn::Result& result) {
        if (result.status == Status::Success) return OnAuthenticationFinished(result, callBack);
        // Clearing the flag first makes a later retry skip the silent way. For example, a silent
        // failure followed by an interactive Timeout raises retryCount to 1 and goes straight to a
        // second interactive try.
        SetIsLoggedInBeforeSuccessfully(false);
        SignInInteractively(callBack);
    }));
}

void GoogleAuthenticator::SignInInteractively(Done callBack) {
    IGoogleSignIn::Instance().SignIn(Guarded(
        this, [this, callBack](const IGoogleSignIn::Result& result) { OnAuthenticationFinished(result, callBack); }));
}

void GoogleAuthenticator::OnAuthenticationFinished(const IGoogleSignIn::Result& result, const Done& callBack) {
    // Dismissed is the player's own choice, so it is neither logged nor retried. Canceled is a
    // different status and does go through OnFault.
    if (result.status != Status::Success && result.status != Status::Dismissed) return OnFault(result, callBack);
    SetIsLoggedInBeforeSuccessfully(result.status == Status::Success);
    if (result.status == Status::Dismissed) return callBack(LOGIN_ERRORS::GOOGLE_USER_CANCEL);

    // Stored before the callback, so that it can already read UserName, AccessToken and Details.
    authCode = result.authCode;
    userId = result.userId;
    displayName = result.displayName;
    callBack(std::nullopt);
}

void GoogleAuthenticator::OnFault(const IGoogleSignIn::Result& result, const Done& callBack) {
    Log::Warning("error.Status : " + EnumName(result.status) + " , errorMessage :" + result.errorMessage);
    const Fault fault = FaultOf(result.status);
    // With a limit of 1, a first Timeout makes retryCount 1 and logs in again; a second finds 1 <
    // 1 false and is reported.
    if (fault.canRetry && retryCount < MAX_RETRY_COUNT) {
        ++retryCount;
        return Login(callBack, true);
    }
    SetIsLoggedInBeforeSuccessfully(false);
    callBack(fault.error);
    if (fault.signsOut) Logout();
}

std::shared_ptr<ISFSRequest> GoogleAuthenticator::Details() const {
    // The server expects the auth code under the name of the id token.
    return std::make_shared<GPGSDetails>(displayName, authCode, refreshToken);
}

void GoogleAuthenticator::SetRefreshToken(const QString& token) {
    // An answer without a token keeps the one already held.
    if (!token.isEmpty()) refreshToken = token;
}

}  // namespace tessel
