#pragma once

#include "net/authenticators/IAuthenticator.h"
#include "net/facebook/FBBridgeResponses.h"

namespace tessel {

/// Signs in with Facebook, and is the app's one door to it. Every call waits until the SDK is initialised.
/// Wrap a callback in Guarded when it uses an object.
class FacebookAuthenticator : public IAuthenticator {
public:
    template <class Response>
    using Reply = std::function<void(const Response&)>;

    /// The SDK's token at the last sign-in and the longer-lived one that the game server gave for it, kept encrypted.
    class AuthenticationModel {
    public:
        AuthenticationModel();

        const QString& AccessToken() const { return accessToken; }
        const QString& ExtendedAccessToken() const { return extendedAccessToken; }
        /// Another token drops the extended one.
        void SetAccessToken(const QString& token);
        void SetExtendedAccessToken(const QString& token);

    private:
        void Save() const;

        QString accessToken;
        QString extendedAccessToken;
    };

    void Logout() override;
    void Login(Done callBack, bool tryToGrantAllPermission) override;
    QString UserName() const override { return UserId(); }
    QString AccessToken() override;
    void SetRefreshToken(const QString& token) override { AuthenticationData().SetExtendedAccessToken(token); }

    AuthenticationModel& AuthenticationData();
    static void GetNewPermissions(const QString& expectedUserId, const QStringList& scopes,
                                  Reply<FBPermissionsResponseView> callBack);

    static bool IsInitialized();
    static bool IsLoggedIn();
    // Empty while nobody is signed in.
    static QString AccessTokenAsString();
    static QString UserId();
    static QStringList Permissions();
    /// Absent unless it was fetched for the signed-in account.
    static std::optional<bool> FriendsPermissionGranted();

    static void ContinueToActionFlow(Callback onComplete);
    static void LogInWithReadPermissions(const QString& expectedUserId, const QStringList& permissions,
                                         Reply<FBBridgeLoginResponse> callBack);
    static void FetchUserPermissions(Reply<FBPermissionsResponseView> callBack);
    static void AppRequest(const IFacebookSdk::Invitation& invitation, Reply<FBBridgeAppRequestResponse> callback = {});
    static void ShareLink(const IFacebookSdk::Link& link, Reply<FBBridgeShareResponse> callback = {});
    static void API(const QString& query, IFacebookSdk::HttpMethod method, Reply<FBBridgeAPIResponse> callback = {},
                    const IFacebookSdk::FormData& formData = {});
    static void LogAppEvent(const QString& logEvent, std::optional<float> valueToSum = {},
                            const QVariantMap& parameters = {});
    /// In the Facebook app when that is installed, else on the web.
    static void OpenFacebookPage(const QString& urlExtra);

private:
    void OnFlowComplete(const Done& callBack, bool tryToGrantAllPermission);
    void FinishLogin(const Done& callBack, LOGIN_ERRORS errorWithoutToken);

    std::optional<AuthenticationModel> authenticationData;
};

}  // namespace tessel
