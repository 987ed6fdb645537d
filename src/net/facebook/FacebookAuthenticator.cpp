/*
 * Wraps the Facebook SDK so that callers need not care whether it is up yet. Work that needs it
 * goes through ContinueToActionFlow, which runs it at once or queues it in the gateway until
 * OnInit empties the queue. Login builds on this and ends in FinishLogin, where the SDK's token
 * decides between success and error. AuthenticationModel keeps that token and its extended form in
 * the credential store, and AccessToken picks between the two. The gateway also remembers whether
 * the friends permission was granted, and for which account.
 */
#include "net/facebook/FacebookAuthenticator.h"

#include "app/GameManager.h"
#include "app/bridge/NativeUtilsFactory.h"
#include "app/config/GameConfigs.h"
#include "platform/system/CredentialStore.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"
#include "protocol/account/AccountViewModel.h"

namespace tessel {
namespace {

constexpr char LOGIN_CREDENTIALS[] = "facebook_login_credentials";
constexpr char friendsPermission[] = "user_friends";
// Login skips Facebook's dialog when the current token already has all of these.
const QStringList requiredPermissions{"email", friendsPermission};

struct Gateway : Tracked {
    bool isInitInProgress = false;
    std::vector<Callback> onCompleteActions;
    // Belongs to the account in lastFriendsPermissionUID. At the start that is 0, so the value
    // false is seen while nobody is signed in, and account 57 gets no answer until one is fetched.
    std::optional<bool> friendsPermissionGranted = false;
    int lastFriendsPermissionUID = 0;
};

PerRun<Gateway> gateway;

IFacebookSdk& Sdk() {
    return IFacebookSdk::Instance();
}

IFacebookSdk::AccessToken CurrentToken() {
    // Without a session this gives an empty token, so its text, user id and permissions read as
    // empty and callers need no check.
    return Sdk().CurrentAccessToken().value_or(IFacebookSdk::AccessToken{});
}

int SignedInDbId() {
    return GameManager::Account() ? GameManager::Account()->DbId() : 0;
}

void OnInit() {
    gateway->isInitInProgress = false;
    // The queue is taken out before it is run, so an action that queues another one does not
    // change the list being walked. The flag is cleared first, so such an action can also start a
    // new Init. Each action has its own guard, which keeps one failure from stopping the rest.
    for (const Callback& action : std::exchange(gateway->onCompleteActions, {})) Log::Guard(action);
}

template <class Response>
IFacebookSdk::Done Wrap(FacebookAuthenticator::Reply<Response> callback) {
    return [callback = std::move(callback)](const IFacebookSdk::Result& result) {
        // An empty callback is allowed here; the answer is then dropped.
        if (callback) callback(Response(result));
    };
}

}  // namespace

// Damaged credentials are logged and leave both tokens empty, as if none were stored.
FacebookAuthenticator::AuthenticationModel::AuthenticationModel() {
    const std::optional<QString> stored = CredentialStore::Get(LOGIN_CREDENTIALS);
    if (!stored) return;
    const std::optional<QJsonObject> tokens = Json::TryParseObject(*stored);
    if (!tokens) {
        Log::Error("The stored Facebook credentials are damaged");
        return;
    }
    accessToken = tokens->value("accessToken").toString();
    extendedAccessToken = tokens->value("extendedAccessToken").toString();
}

void FacebookAuthenticator::AuthenticationModel::SetAccessToken(const QString& token) {
    // The same token again must not reach the lines below, since they would discard an extended
    // token that still belongs to it.
    if (token == accessToken) return;
    accessToken = token;
    // The extended token was obtained for the old access token and does not fit the new one.
    extendedAccessToken.clear();
    Save();
}

void FacebookAuthenticator::AuthenticationModel::SetExtendedAccessToken(const QString& token) {
    // Empty text is ignored, so an answer without a token does not wipe the stored one.
    if (token.isEmpty() || token == extendedAccessToken) return;
    extendedAccessToken = token;
    Save();
}

void FacebookAuthenticator::AuthenticationModel::Save() const {
    const QJsonObject tokens{{"accessToken", accessToken}, {"extendedAccessToken", extendedAccessToken}};
    CredentialStore::Set(LOGIN_CREDENTIALS, Json::Write(tokens));
}

FacebookAuthenticator::AuthenticationModel& FacebookAuthenticator::AuthenticationData() {
    // The store is read on first use, and again on the first use after Logout has reset the model.
    if (!authenticationData) authenticationData.emplace();
    return *authenticationData;
}

void FacebookAuthenticator::Logout() {
    // Before the SDK is up its own session is still there, so the tokens that go with it stay too.
    if (!IsInitialized()) return;
    Sdk().LogOut();
    // Back to unknown, which is not the same as refused.
    gateway->friendsPermissionGranted.reset();
    authenticationData.reset();
    CredentialStore::Delete(LOGIN_CREDENTIALS);
}

void FacebookAuthenticator::Login(Done callBack, bool tryToGrantAllPermission) {
    const Callback signIn = Guarded(this, [=, this] { OnFlowComplete(callBack, tryToGrantAllPermission); });
    // A throw while the flow is being started would leave the caller without an answer, so it is
    // reported as an error here.
    if (!Log::Guard([&] { ContinueToActionFlow(signIn); })) callBack(LOGIN_ERRORS::FACEBOOK_INIT_ERROR);
}

void FacebookAuthenticator::OnFlowComplete(const Done& callBack, bool tryToGrantAllPermission) {
    using enum LOGIN_ERRORS;
    const bool hasAll =
        std::ranges::all_of(requiredPermissions, [](const QString& name) { return Permissions().contains(name); });
    // A login that may not ask the player goes on with whatever session there is, even if
    // permissions are missing. It fails just when there is no token. The same holds if Init has
    // ended with the SDK still down.
    if (hasAll || !tryToGrantAllPermission || !IsInitialized()) return FinishLogin(callBack, FACEBOOK_INIT_ERROR);

    LogInWithReadPermissions(
        {}, requiredPermissions, Guarded(this, [this, callBack](const FBBridgeLoginResponse& answer) {
            // The answer merely chooses the error. A player who cancels the dialog but still has a
            // token from before is logged in all the same.
            FinishLogin(callBack, answer.Cancelled() ? FACEBOOK_LOGIN_USER_CANCEL : FACEBOOK_LOGIN_ERROR);
        }));
}

void FacebookAuthenticator::FinishLogin(const Done& callBack, LOGIN_ERRORS errorWithoutToken) {
    if (AccessTokenAsString().isEmpty()) return callBack(errorWithoutToken);
    AuthenticationData().SetAccessToken(AccessTokenAsString());
    callBack(std::nullopt);
}

QString FacebookAuthenticator::AccessToken() {
    const AuthenticationModel& stored = AuthenticationData();
    // The extended token counts only while it belongs to the current session. With "A" stored and
    // "X" as its extended form, session "A" gives "X", while session "B" gives "B".
    const bool isExtended = stored.AccessToken() == AccessTokenAsString() && !stored.ExtendedAccessToken().isEmpty();
    return isExtended ? stored.ExtendedAccessToken() : AccessTokenAsString();
}

bool FacebookAuthenticator::IsInitialized() {
    return Sdk().IsInitialized();
}

bool FacebookAuthenticator::IsLoggedIn() {
    return IsInitialized() && Sdk().CurrentAccessToken();
}

QString FacebookAuthenticator::AccessTokenAsString() {
    return CurrentToken().text;
}

QString FacebookAuthenticator::UserId() {
    return CurrentToken().userId;
}

QStringList FacebookAuthenticator::Permissions() {
    return CurrentToken().permissions;
}

std::optional<bool> FacebookAuthenticator::FriendsPermissionGranted() {
    // An answer fetched for another account counts as unknown.
    return gateway->lastFriendsPermissionUID == SignedInDbId() ? gateway->friendsPermissionGranted : std::nullopt;
}

void FacebookAuthenticator::ContinueToActionFlow(Callback onComplete) {
    if (IsInitialized()) return RunOnce(onComplete);
    if (onComplete) gateway->onCompleteActions.push_back(std::move(onComplete));
    // The exchange reads the old flag and sets it in one step. Three calls before the SDK is up
    // thus queue three actions but start one Init. An empty action is not queued, yet still starts
    // it.
    if (!std::exchange(gateway->isInitInProgress, true)) Sdk().Init(Guarded(&*gateway, OnInit));
}

// An empty expectedUserId accepts anyone. Unlike the calls that use Wrap, this one calls callBack
// without a check, so it must be set.
void FacebookAuthenticator::LogInWithReadPermissions(const QString& expectedUserId, const QStringList& permissions,
                                                     Reply<FBBridgeLoginResponse> callBack) {
    const auto onResult = [expectedUserId, callBack](IFacebookSdk::Result result) {
        const bool isSomeoneElse = !expectedUserId.isEmpty() && IsLoggedIn() && UserId() != expectedUserId;
        // Replaces the whole result, so the other person's raw answer does not reach the caller,
        // and the error text makes IsSuccess false.
        if (isSomeoneElse) result = {.error = "USER_NOT_SAME_WITH_EXPECTED"};
        callBack(FBBridgeLoginResponse(result));
    };
    ContinueToActionFlow([=] { Sdk().LogInWithReadPermissions(permissions, onResult); });
}

void FacebookAuthenticator::GetNewPermissions(const QString& expectedUserId, const QStringList& scopes,
                                              Reply<FBPermissionsResponseView> callBack) {
    LogInWithReadPermissions(expectedUserId, scopes, [callBack](const FBBridgeLoginResponse& answer) {
        // A cancelled dialog passes this check, since it carries no error. The caller then learns
        // from the fetch what is granted at present.
        if (!answer.IsSuccess()) return callBack(FBPermissionsResponseView(answer.Error()));
        FetchUserPermissions(callBack);
    });
}

void FacebookAuthenticator::FetchUserPermissions(Reply<FBPermissionsResponseView> callBack) {
    API("/me/permissions", IFacebookSdk::HttpMethod::GET, [callBack](const FBBridgeAPIResponse& answer) {
        if (!answer.IsSuccess()) return callBack(FBPermissionsResponseView(answer.Error()));
        const auto view = answer.ToModelData<FBPermissionsResponseView>();
        // The account and the answer are stored together and before the callback, so
        // FriendsPermissionGranted is already up to date inside it.
        gateway->lastFriendsPermissionUID = SignedInDbId();
        gateway->friendsPermissionGranted = view.IsGranted(friendsPermission);
        callBack(view);
    });
}

void FacebookAuthenticator::AppRequest(const IFacebookSdk::Invitation& invitation,
                                       Reply<FBBridgeAppRequestResponse> callback) {
    // Captures by copy, here and in the calls below, because the action may wait in the queue
    // after the caller's arguments are gone.
    ContinueToActionFlow([=] { Sdk().AppRequest(invitation, Wrap(callback)); });
}

void FacebookAuthenticator::ShareLink(const IFacebookSdk::Link& link, Reply<FBBridgeShareResponse> callback) {
    ContinueToActionFlow([=] { Sdk().ShareLink(link, Wrap(callback)); });
}

void FacebookAuthenticator::API(const QString& query, IFacebookSdk::HttpMethod method,
                                Reply<FBBridgeAPIResponse> callback, const IFacebookSdk::FormData& formData) {
    ContinueToActionFlow([=] { Sdk().API(query, method, formData, Wrap(callback)); });
}

void FacebookAuthenticator::LogAppEvent(const QString& logEvent, std::optional<float> valueToSum,
                                        const QVariantMap& parameters) {
    ContinueToActionFlow([=] { Sdk().LogAppEvent(logEvent, valueToSum, parameters); });
}

void FacebookAuthenticator::OpenFacebookPage(const QString& urlExtra) {
    ContinueToActionFlow([urlExtra] {
        // Looked up when the action runs. It decides which configured address urlExtra is appended
        // to: the app's if Facebook is installed, otherwise the web one.
        const bool hasApp = NativeUtilsFactory::AppInstalled("com.facebook.katana");
        NativeUtilsFactory::OpenUrl(GameConfigs::Instance().Text(hasApp ? "facebookAppPageUrl" : "facebookWebUrl") +
                                    urlExtra);
    });
}

}  // namespace tessel
