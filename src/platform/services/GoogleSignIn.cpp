/*
 * Signs in one test account, whose session is a preference key. SignIn sets the key once the
 * player agrees, SignInSilently succeeds only while it exists, and SignOut removes it.
 */
#include "platform/services/GoogleSignIn.h"

#include "platform/services/SandboxPrompt.h"
#include "platform/system/Preferences.h"

namespace tessel {
namespace {

constexpr char sessionKey[] = "sandbox_google_session";

IGoogleSignIn::Result Failure(const QString& error) {
    // An error that names a status becomes that status, and other texts become Unknown. The text
    // itself is kept as the message.
    return {EnumFromName<GoogleSignInStatus>(error).value_or(GoogleSignInStatus::Unknown), error};
}

IGoogleSignIn::Result TestAccount() {
    return {.userId = "sandbox-google-user", .displayName = "Deniz", .authCode = "sandbox-auth-code"};
}

}  // namespace

IGoogleSignIn& IGoogleSignIn::LocalProvider() {
    return Local<LocalGoogleSignIn>();
}

void LocalGoogleSignIn::Configure(const Configuration& configuration) {
    Record("Configure", configuration.forceTokenRefresh ? "refresh" : "");
    isConfigured = true;
}

void LocalGoogleSignIn::SignInSilently(Done done) {
    QString error = Record("SignInSilently");
    // A set failure takes precedence; without one, a missing session is reported as
    // InvalidAccount.
    if (error.isEmpty() && !Preferences::HasKey(sessionKey)) error = EnumName(GoogleSignInStatus::InvalidAccount);
    AnswerLater([done, error] { done(error.isEmpty() ? TestAccount() : Failure(error)); });
}

void LocalGoogleSignIn::SignIn(Done done) {
    const QString error = Record("SignIn");
    if (!error.isEmpty()) return AnswerLater([done, error] { done(Failure(error)); });

    const SandboxPrompt sheet{
        "avatars/3", "SANDBOX.GOOGLE_TITLE", "SANDBOX.SIGN_IN", {}, {{"Continue", "SANDBOX.CONTINUE"}}};
    sheet.Show([done](const QString& choice) {
        if (choice.isEmpty()) return done({GoogleSignInStatus::Dismissed});
        // Only the key's existence is tested, so the 1 has no meaning of its own.
        Preferences::SetInt(sessionKey, 1);
        done(TestAccount());
    });
}

void LocalGoogleSignIn::SignOut() {
    Record("SignOut");
    Preferences::DeleteKey(sessionKey);
}

}  // namespace tessel
