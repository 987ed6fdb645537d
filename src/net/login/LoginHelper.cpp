#include "net/login/LoginHelper.h"

#include "app/GameManager.h"
#include "app/config/GameConfigs.h"
#include "app/logging/Logger.h"
#include "app/vocabulary/PlatformUtils.h"
#include "net/ClientEvents.h"
#include "net/EngineSmartFoxManager.h"
#include "net/SFSObserver.h"
#include "net/authenticators/GoogleAuthenticator.h"
#include "net/authenticators/GuestAuthenticator.h"
#include "net/facebook/FacebookAuthenticator.h"
#include "net/http/HttpCrossManager.h"
#include "net/login/LoginBoxes.h"
#include "net/login/LoginParams.h"
#include "net/web_api/BaseOfCrmAPI.h"
#include "net/web_api/ServerStatusViewModel.h"
#include "platform/sfs/Requests.h"
#include "platform/sfs/SmartFox.h"
#include "platform/system/Clock.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"
#include "protocol/account/AccountMessages.h"
#include "store/analytics/AnalyticFactory.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

using enum LOGIN_STEPS;

constexpr char LastLoginPlayerPrefKey[] = "lastLoginType";
constexpr double timeoutTime = 10'000;

void Note(const QString& line) {
    Logger::LogInfo(line, LOG_TAGS::LOGIN);
}

QString Said(bool value) {
    return value ? "True" : "False";
}

void Report(LOGIN_STEPS step, std::optional<LOGIN_TYPES> loginType = {}) {
    store::AnalyticFactory::Instance().LoginStep(step, {}, loginType);
}

}  // namespace

LoginHelper::LoginHelper()
    : authenticators{{LOGIN_TYPES::GOOGLE, std::make_shared<GoogleAuthenticator>()},
                     {LOGIN_TYPES::GUEST, std::make_shared<GuestAuthenticator>()},
                     {LOGIN_TYPES::FACEBOOK, std::make_shared<FacebookAuthenticator>()}},
      timer(timeoutTime, 0, {}, [this](Timer&) { OnTimeOver(); }) {
    SFSObserver& hub = SFSObserver::Instance();
    hub.OnConnection.AddListener(this, &LoginHelper::OnConnection);
    hub.OnLogin.AddListener(this, &LoginHelper::OnLogin);
    hub.OnConnectionLost.AddListener(this, &LoginHelper::OnConnectionLost);
    hub.OnLoginError.AddListener(this, &LoginHelper::OnLoginError);
    hub.OnMaintenanceMode.AddListener(this, &LoginHelper::OnMaintenanceMode);
    hub.OnAccountLinkResponse.AddListener(this, &LoginHelper::OnAccountLinkResponse);
}

IAuthenticator* LoginHelper::FindAuthenticator(LOGIN_TYPES loginType) const {
    for (const auto& [type, authenticator] : authenticators) {
        if (type == loginType) return authenticator.get();
    }
    return nullptr;
}

LOGIN_TYPES LoginHelper::LastLoginType() {
    // A guest's account hangs on it, so it is kept out of reach of damage to the other preferences.
    Preferences::Keep(LastLoginPlayerPrefKey);
    return EnumFromInt<LOGIN_TYPES>(Preferences::GetInt(LastLoginPlayerPrefKey, -1)).value_or(LOGIN_TYPES::OFFLINE);
}

void LoginHelper::SetLastLoginType(LOGIN_TYPES loginType) {
    Preferences::SetString("last_login_app_version", GameConfigs::Instance().AppVersion());
    Preferences::SetInt(LastLoginPlayerPrefKey, int(loginType));
    Preferences::Keep(LastLoginPlayerPrefKey);
}

int LoginHelper::GetLoginPriority(LOGIN_TYPES loginType) {
    switch (loginType) {
        case LOGIN_TYPES::FACEBOOK: return 3;
        case LOGIN_TYPES::GOOGLE: return 2;
        case LOGIN_TYPES::APPLE: return 1;
        default: return 0;
    }
}

// Our own hang-up after a failed try forgets the remembered type, which must not turn the player into a guest.
LOGIN_TYPES LoginHelper::InterruptedLoginType() const {
    return LastLoginType() == LOGIN_TYPES::OFFLINE ? lastLoginAttempt : LastLoginType();
}

void LoginHelper::Reconnect() {
    // A refused start must not keep hiding the boxes of the attempt that runs.
    if (!IsLoginInProgress()) isReconnecting = true;
    LoginToGame(InterruptedLoginType());
}

void LoginHelper::LogOut(bool fromServices) {
    if (fromServices) {
        for (const auto& [type, authenticator] : authenticators) authenticator->Logout();
        SetLastLoginType(LOGIN_TYPES::OFFLINE);
    }
    if (EngineSmartFoxManager::IsConnected()) EngineSmartFoxManager::SmartFoxInstance()->Disconnect();
}

void LoginHelper::LoginWithLoginMenu(LOGIN_TYPES loginType) {
    tryToLoginAfterDisconnect = loginType;
    LogOut(false);
}

void LoginHelper::LoginToGame(LOGIN_TYPES loginType) {
    if (IsLoginInProgress()) return Log::Error("Login in Progress !");
    attempt = std::make_unique<Attempt>();
    attempt->loginProcessStartTime = Clock::GameSeconds();
    lastLoginAttempt = loginType == LOGIN_TYPES::OFFLINE ? LOGIN_TYPES::GUEST : loginType;
    GameManager::SetIsDeleteUserRequestSent(false);
    OnLoginFlowStartEvent.Execute();

    Report(START_INTERNET_CHECK);
    HttpCrossManager::CheckInternetAsync(
        Guarded(attempt.get(), [this](bool isAvailable) { OnInternetChecked(isAvailable); }));
}

void LoginHelper::OnInternetChecked(bool isAvailable) {
    Note("Is Internet  available ? " + Said(isAvailable));
    if (isAvailable) return SignInToPlatform();
    OnLoginFlowFailed(LOGIN_ERRORS::NO_INTERNET_CONNECTION,
                      InfoBoxArgs::FromKeys("NO_INTERNET_CONNECTION_TITLE", "NO_INTERNET_CONNECTION_MESSAGE"));
}

void LoginHelper::SignInToPlatform() {
    Report(START_LOGIN_ATTEMPT, lastLoginAttempt);
    Note("Login According to login type : " + EnumName(lastLoginAttempt));
    IAuthenticator* authenticator = FindAuthenticator(lastLoginAttempt);
    if (!authenticator) {
        Log::Exception(
            Error(EnumName(lastLoginAttempt) + " is not supported for " + PlatformUtils::CurrentPlatformName()));
        SetLastLoginType(LOGIN_TYPES::OFFLINE);
        return SomethingWentWrongOnLogin(LOGIN_ERRORS::CACHE);
    }

    const auto onSignedIn = [this](std::optional<LOGIN_ERRORS> error) {
        if (error) return LoginErrorOccurred(*error);
        AskServerStatus();
    };
    authenticator->Login(Guarded(attempt.get(), onSignedIn), !isReconnecting);
}

void LoginHelper::AskServerStatus() {
    Report(START_SERVER_STATUS);
    timer.Start(timeoutTime);
    Note("Does game on maintenance ?");
    const GameConfigs& configs = GameConfigs::Instance();
    const auto onAnswer = [this](const HttpCrossResponse& response, const HttpCrossRequest&) {
        OnServerStatus(response);
    };
    serverStatusRequest = CrmRuntimeAPI::Instance().SendGetRequest(
        "public/server-status", Guarded(attempt.get(), onAnswer),
        {{"app-id", configs.FacebookAppId()}, {"version", configs.AppVersion()}});
}

void LoginHelper::OnServerStatus(const HttpResponse& response) {
    // Only the guard aborts it, and has ended the attempt.
    if (response.isAborted) return;
    // Playing does not depend on the web API.
    if (!response.IsSuccess()) return ConnectToSmartfox(GameConfigs::Instance().SmartFoxServerUrl());
    const ServerStatusViewModel status(response.Text());
    if (status.IsMaintenance)
        return OnLoginFlowFailed(LOGIN_ERRORS::MAINTANCE, LoginBoxes::GetMaintenanceInfoBox(status.PlannedFinishAt));
    // An answer that names no host says no more than no answer at all.
    if (status.HasServerAddress()) return ConnectToSmartfox(status.ServerIP);
    Logger::LogWarning("ServerStatus names no usable server, so the configured one is used", LOG_TAGS::LOGIN);
    ConnectToSmartfox(GameConfigs::Instance().SmartFoxServerUrl());
}

void LoginHelper::ConnectToSmartfox(const QString& host) {
    Report(START_CONNECT_SERVER);
    if (EngineSmartFoxManager::IsConnected()) return LoginToSmartfox();
    attempt->isWaitingForConnection = true;
    const sfs::SmartFox* previous = EngineSmartFoxManager::SmartFoxInstance();
    if (previous && previous->IsConnecting()) return Note("Connection is in progress. Connection is rejected");

    const GameConfigs& configs = GameConfigs::Instance();
    const auto client = std::make_shared<sfs::SmartFox>();
    EngineSmartFoxManager::RegisterSmartfox(client);
    SFSObserver::Instance().Register(*client);
    Note(QString("Host : %1 , Port : %2 , ThreadSafeMode : True,  , Socket : TCP")
             .arg(host, QString::number(configs.Port())));
    client->Connect(host, configs.Port());
    Note("ConnectToSmartfoxRequest is send");
}

void LoginHelper::OnConnection(const ConnectionViewModel& result) {
    Note("OnConnection Completed : " + Said(result.Success()));
    // The attempt that dialled has timed out, and has said so.
    if (!attempt) return LogOut(false);
    if (!std::exchange(attempt->isWaitingForConnection, false)) return;
    if (result.Success()) return LoginToSmartfox();

    SomethingWentWrongOnLogin(LOGIN_ERRORS::SFS_CONNECTION_ERROR);
    if (!result.ErrorMessage().isEmpty()) Logger::LogError(result.ErrorMessage(), LOG_TAGS::LOGIN);
}

void LoginHelper::LoginToSmartfox() {
    Report(START_LOGIN_SERVER);
    Note("LoginToSmartfox is started");
    awaited.Clear();
    sfs::SmartFox& client = *EngineSmartFoxManager::SmartFoxInstance();
    if (client.MySelf()) {
        awaited.Add(SFSObserver::Instance().OnLogout, this, &LoginHelper::LoginToSmartfox);
        client.Send(sfs::LogoutRequest());
        return;
    }

    IAuthenticator& authenticator = *FindAuthenticator(lastLoginAttempt);
    LoginParams login = LoginParams::Gather(lastLoginAttempt, authenticator, lastSendingAge);
    login.skipRegularUpdate = loginWithoutUpdateApp;
    Report(SEND_LOGIN_SERVER);
    client.Send(
        sfs::LoginRequest(authenticator.UserName(), login.Password(), GameConfigs::Instance().Zone(), login.Params()));
    Note("LoginRequest is send");
}

void LoginHelper::OnLogin(const LoginViewModel& answer) {
    if (!attempt) return LogOut(true);
    if (!answer.Success()) return SomethingWentWrongOnLogin(LOGIN_ERRORS::SFS_LOGIN_ERROR_UNKNOWN);

    Report(WAIT_ACC_N_SET);
    GameManager::SetLoginType(lastLoginAttempt);
    awaited.Add(SFSObserver::Instance().OnSetGameSettings, this, &LoginHelper::OnSetGameSettings);
    awaited.Add(SFSObserver::Instance().OnSetAccount, this, &LoginHelper::OnSetAccount);
    isReconnecting = false;
    IAuthenticator* authenticator = FindAuthenticator(lastLoginAttempt);
    if (authenticator && answer.Data()) authenticator->SetRefreshToken(answer.Data()->refreshToken.value_or(""));
    Note("OnLogin is success.Waiting GameSettings and Account data");
}

void LoginHelper::OnSetGameSettings() {
    attempt->isSettingsReceived = true;
    TryToOpenGame();
}

void LoginHelper::OnSetAccount() {
    attempt->isAccountReceived = true;
    TryToOpenGame();
}

void LoginHelper::TryToOpenGame() {
    if (!attempt->isAccountReceived || !attempt->isSettingsReceived) {
        return Note(QString("account is ready : %1 , gameSettings is ready : %2 ")
                        .arg(Said(attempt->isAccountReceived), Said(attempt->isSettingsReceived)));
    }

    const auto seconds = float(Clock::GameSeconds() - attempt->loginProcessStartTime);
    Report(LOGIN_COMPLETED);
    GameManager::SetLoginType(lastLoginAttempt);
    SetLastLoginType(lastLoginAttempt);
    loginWithoutUpdateApp = true;
    EndAttempt();
    OnLoginFlowFinishEvent.Execute({});
    Note("Login is success");
    GameManager::SetGameStatus(GAME_STATUSES::ONLINE);
    MenuManager::CloseAllMenus(Menus::MainLobby);
    store::AnalyticFactory::Instance().LoginTime(lastLoginAttempt, seconds);
}

void LoginHelper::EndAttempt() {
    attempt.reset();
    awaited.Clear();
    StopTimer();
    if (const auto request = std::exchange(serverStatusRequest, nullptr)) request->Abort();
}

void LoginHelper::OnAccountLinkResponse(const AccountLinkingResponse& response) {
    if (response.LinkResult() == ACCOUNT_LINK_RESULT::ERROR) return;
    const LOGIN_TYPES linked = response.AccountType();
    if (IAuthenticator* authenticator = FindAuthenticator(linked))
        authenticator->SetRefreshToken(response.RefreshToken().value_or(""));
    const bool outranks = GetLoginPriority(LastLoginType()) < GetLoginPriority(linked);
    if (response.LinkResult() == ACCOUNT_LINK_RESULT::SUCCESS && outranks) SetLastLoginType(linked);
}

}  // namespace tessel
