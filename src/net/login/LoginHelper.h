#pragma once

#include <map>

#include "app/timers/Timer.h"
#include "net/authenticators/IAuthenticator.h"
#include "platform/system/Error.h"
#include "platform/system/Event.h"
#include "ui/dialogs/InfoBoxArgs.h"

namespace tessel {

class AccountLinkingResponse;
class ConnectionLostViewModel;
class ConnectionViewModel;
class HttpCrossRequest;
class LoginViewModel;
class MaintenanceViewModel;
class SFSError;
struct HttpResponse;

/// How an attempt to sign in ended.
struct LoginFlowCompleteView {
    std::optional<LOGIN_ERRORS> error;
    /// The box that was prepared for the failure.
    std::optional<InfoBoxArgs> InfoBoxArg;

    bool IsSuccess() const { return !error; }
};

/// Brings the player from the login screen to the lobby, and decides what follows a lost connection.
/// The steps of an attempt are in LoginHelper.cpp; refusals and lost connections in LoginSetbacks.cpp.
class LoginHelper : public Tracked {
public:
    LoginHelper();

    /// OFFLINE is taken as GUEST.
    void LoginToGame(LOGIN_TYPES loginType);
    /// Signs in again as before, without asking the player and without showing boxes.
    void Reconnect();
    /// Hangs up. `fromServices` also ends the platform sessions.
    void LogOut(bool fromServices = true);
    /// Switches accounts from inside the app.
    void LoginWithLoginMenu(LOGIN_TYPES loginType);

    bool IsLoginInProgress() const { return attempt != nullptr; }
    void StopTimer() { timer.Stop(); }

    /// Null when the type has none; throws when it is not a T.
    template <class T = IAuthenticator>
    T* GetAuthenticator(LOGIN_TYPES loginType) const {
        IAuthenticator* found = FindAuthenticator(loginType);
        return found ? &dynamic_cast<T&>(*found) : nullptr;
    }

    /// What the next start signs in with; OFFLINE is nothing.
    static LOGIN_TYPES LastLoginType();
    static void SetLastLoginType(LOGIN_TYPES loginType);
    /// Of two linked accounts, the higher one is remembered.
    static int GetLoginPriority(LOGIN_TYPES loginType);

    Event<> OnLoginFlowStartEvent;
    Event<LoginFlowCompleteView> OnLoginFlowFinishEvent;

private:
    /// One try. Whatever it still waits for lapses with it.
    struct Attempt : Tracked {
        double loginProcessStartTime = 0;
        bool isWaitingForConnection = false;
        bool isAccountReceived = false;
        bool isSettingsReceived = false;
    };

    IAuthenticator* FindAuthenticator(LOGIN_TYPES loginType) const;
    LOGIN_TYPES InterruptedLoginType() const;

    // The steps, in order.
    void OnInternetChecked(bool isAvailable);
    void SignInToPlatform();
    void AskServerStatus();
    void OnServerStatus(const HttpResponse& response);
    void ConnectToSmartfox(const QString& host);
    void OnConnection(const ConnectionViewModel& result);
    void LoginToSmartfox();
    void OnLogin(const LoginViewModel& answer);
    void OnSetGameSettings();
    void OnSetAccount();
    void TryToOpenGame();
    void EndAttempt();

    void OnLoginFlowFailed(LOGIN_ERRORS error, const std::optional<InfoBoxArgs>& box, const QString& message = {},
                           bool fireEvent = true);
    void SomethingWentWrongOnLogin(LOGIN_ERRORS error);
    /// For an error of the Facebook, Google or Apple sign-in.
    void LoginErrorOccurred(LOGIN_ERRORS error);
    void ShowInfoBox(const InfoBoxArgs& box) const;
    void OnTimeOver();
    void OnLoginError(const SFSError& refusal);
    void AskAge(const SFSError& refusal);
    void OnConnectionLost(const ConnectionLostViewModel& loss);
    void ExplainLoss(const QString& reason, bool reconnects);
    void ShowConnectLostInfoBox(const QString& messageLanguageKey, const QString& titleLanguageKey);
    bool IsLineFlapping() const;
    void OnMaintenanceMode(const std::shared_ptr<MaintenanceViewModel>& announcement) {
        maintenanceData = announcement;
    }
    void OnAccountLinkResponse(const AccountLinkingResponse& response);

    /// In the order in which they are signed out.
    std::vector<std::pair<LOGIN_TYPES, std::shared_ptr<IAuthenticator>>> authenticators;
    std::unique_ptr<Attempt> attempt;
    Subscriptions awaited;
    std::shared_ptr<HttpCrossRequest> serverStatusRequest;
    /// Guards the attempt from the status request on, so a sign-in sheet may stay open for any time.
    Timer timer;

    LOGIN_TYPES lastLoginAttempt = LOGIN_TYPES::GUEST;
    std::optional<LOGIN_TYPES> tryToLoginAfterDisconnect;
    std::shared_ptr<MaintenanceViewModel> maintenanceData;
    /// In real seconds.
    std::vector<double> lastUnknownDisconnectTimes;
    int lastSendingAge = 0;
    bool loginWithoutUpdateApp = false;
    bool isReconnecting = false;
    bool retryToLoginWithNewToken = false;
};

}  // namespace tessel
