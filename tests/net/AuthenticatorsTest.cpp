#include "net/authenticators/GoogleAuthenticator.h"
#include "net/facebook/FacebookAuthenticator.h"
#include "platform/system/CredentialStore.h"
#include "support/SceneTest.h"

namespace tessel {
namespace {

using enum LOGIN_ERRORS;
using testing::ElementsAre;

class Authenticators : public SceneTest {
protected:
    std::optional<LOGIN_ERRORS> SignIn(IAuthenticator& authenticator, bool mayAsk = true) {
        // A list rather than one value, so that a second callback for the same login fails the
        // test; nullopt as the answer means success.
        std::vector<std::optional<LOGIN_ERRORS>> answers;
        authenticator.Login([&](auto error) { answers.push_back(error); }, mayAsk);
        Advance(1);
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }
};

TEST_F(Authenticators, GoogleRetriesOnlyPassingFaults) {
    const std::tuple<const char*, LOGIN_ERRORS, QStringList> cases[] = {
        {"NetworkError", GOOGLE_NETWORK_ERROR, {"SignIn", "SignIn"}},
        {"InvalidAccount", GOOGLE_INVALID_ACCOUNT, {"SignIn", "SignIn", "SignOut"}},
        {"Canceled", GOOGLE_CANCELED, {"SignIn"}},
        {"anything else", GOOGLE_SOMETHING_WENT_WRONG, {"SignIn", "SignIn"}},
    };
    GoogleAuthenticator google;
    LocalGoogleSignIn& client = Local<LocalGoogleSignIn>();
    for (const auto& [status, error, calls] : cases) {
        // The call list grows across the cases, so each one compares just what was added after
        // this count.
        const qsizetype before = client.Calls().filter("Sign").size();
        client.SetFailure("SignIn", status);
        EXPECT_EQ(SignIn(google), error);
        EXPECT_EQ(client.Calls().filter("Sign").mid(before), calls) << status;
    }
}

TEST_F(Authenticators, FacebookKeepsTheServersTokenUntilLoggingOut) {
    LocalFacebookSdk& sdk = Local<LocalFacebookSdk>();
    FacebookAuthenticator facebook;
    CredentialStore::Set("facebook_login_credentials", R"({"accessToken": "old", "extendedAccessToken": "kept"})");
    facebook.Logout();
    EXPECT_EQ(CredentialStore::Get("facebook_login_credentials"),
              R"({"accessToken": "old", "extendedAccessToken": "kept"})");
    // A logout before the SDK has started leaves the stored credentials alone and makes no SDK
    // call.
    EXPECT_TRUE(sdk.Calls().isEmpty());

    FacebookAuthenticator::LogAppEvent("first");
    FacebookAuthenticator::LogAppEvent("second");
    EXPECT_EQ(SignIn(facebook, false), FACEBOOK_INIT_ERROR);
    // Events logged before the start are held back, then sent in order right after Init; with
    // mayAsk false no login call follows.
    EXPECT_THAT(sdk.Calls(), ElementsAre("Init", "LogAppEvent first", "LogAppEvent second"));
    sdk.SetFailure("LogInWithReadPermissions", "down");
    EXPECT_EQ(SignIn(facebook), FACEBOOK_LOGIN_ERROR);

    sdk.SetFailure("LogInWithReadPermissions", "");
    EXPECT_EQ(SignIn(facebook), std::nullopt);
    facebook.SetRefreshToken("extended");
    facebook.SetRefreshToken("");
    // The second SetRefreshToken did not replace "extended", and a new object reads it too, so the
    // token outlives the instance.
    EXPECT_EQ(FacebookAuthenticator().AccessToken(), "extended");

    QStringList heard;
    const auto hear = [&](const FBPermissionsResponseView& view) {
        heard.append(view.IsAllPermissionGranted({"email"}) ? "granted" : view.Error());
    };
    FacebookAuthenticator::GetNewPermissions("someone-else", {"email"}, hear);
    FacebookAuthenticator::GetNewPermissions(FacebookAuthenticator::UserId(), {"email"}, hear);
    Advance(1);
    FacebookAuthenticator::AppRequest({.message = "Come", .to = {"1", "2"}},
                                      [&](const auto& sent) { heard += sent.To(); });
    Advance(1);
    EXPECT_THAT(heard, ElementsAre("USER_NOT_SAME_WITH_EXPECTED", "granted", "1", "2"));
    EXPECT_EQ(FacebookAuthenticator::FriendsPermissionGranted(), true);

    facebook.Logout();
    EXPECT_EQ(facebook.AccessToken(), "");
    EXPECT_FALSE(CredentialStore::Get("facebook_login_credentials"));
    // Logging out forgets the answer altogether: nullopt, not false.
    EXPECT_EQ(FacebookAuthenticator::FriendsPermissionGranted(), std::nullopt);
}

}  // namespace

}  // namespace tessel
