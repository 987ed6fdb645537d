/*
 * Handles what cuts a login or a session short: failed sign-ins, timeouts, refusals by the server
 * and lost connections. Failures of an attempt go through OnLoginFlowFailed, which ends the
 * attempt, tells the listeners and shows the box. Lost connections go to OnConnectionLost, which
 * picks the screen and leaves the wording to ExplainLoss. The two paths meet after a rejected
 * token: OnLoginError notes the type in tryToLoginAfterDisconnect, and OnConnectionLost starts the
 * new attempt once the hang-up is reported.
 */
#include "app/GameManager.h"
#include "app/logging/Logger.h"
#include "net/ClientEvents.h"
#include "net/login/LoginBoxes.h"
#include "net/login/LoginHelper.h"
#include "platform/sfs/BaseEvent.h"
#include "platform/system/Clock.h"
#include "platform/system/Later.h"
#include "protocol/zone/ZoneMessages.h"
#include "social/age_gate/AgeGateData.h"
#include "social/age_gate/AgeGateMenu.h"
#include "store/analytics/AnalyticFactory.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

namespace Reason = sfs::ClientDisconnectionReason;

// A line that drops this often within the window is not worth another automatic try.
constexpr int flappingDrops = 3;
constexpr double flappingWindowSeconds = 60;
// Must not be less than flappingDrops, or IsLineFlapping could never count enough entries.
constexpr size_t rememberedDrops = 4;

bool IsTokenRejected(LOGIN_ERRORS error) {
    using enum LOGIN_ERRORS;
    return error == FACEBOOK_TOKEN_INVALID || error == GPGS_TOKEN_INVALID || error == APPLE_TOKEN_INVALID;
}

}  // namespace

// isReconnecting is cleared only after ShowInfoBox has looked at it; any earlier, the box would
// appear during an automatic reconnect. Listeners get the box even when it is not shown, and with
// fireEvent false they hear nothing.
void LoginHelper::OnLoginFlowFailed(LOGIN_ERRORS error, const std::optional<InfoBoxArgs>& box, const QString& message,
                                    bool fireEvent) {
    EndAttempt();
    if (fireEvent) OnLoginFlowFinishEvent.Execute({error, box});
    if (box) ShowInfoBox(*box);
    isReconnecting = false;
    Logger::LogError(QString("OnLoginFlowFailed: ErrorType: %1\nErrorCode: %2Info: %3")
                         .arg(EnumName(error), QString::number(int(error)), message),
                     LOG_TAGS::LOGIN);
    store::AnalyticFactory::Instance().LoginStep(LOGIN_STEPS::LOGIN_FAILED, error);
}

void LoginHelper::SomethingWentWrongOnLogin(LOGIN_ERRORS error) {
    OnLoginFlowFailed(error, LoginBoxes::SomethingWentWrong(error));
}

void LoginHelper::LoginErrorOccurred(LOGIN_ERRORS error) {
    OnLoginFlowFailed(error, LoginBoxes::ForPlatformError(error));
}

void LoginHelper::ShowInfoBox(const InfoBoxArgs& box) const {
    // The reconnect screen decides for itself what the player sees.
    if (!isReconnecting) MenuManager::ShowInfoBox(box);
}

// LogOut(false) hangs up but leaves the platform sessions alone.
void LoginHelper::OnTimeOver() {
    SomethingWentWrongOnLogin(LOGIN_ERRORS::TIMEOUT);
    LogOut(false);
}

void LoginHelper::OnLoginError(const SFSError& refusal) {
    const LOGIN_ERRORS error = refusal.ErrorData().genericErrorType;
    if (IsTokenRejected(error)) LogOut(true);

    // The exchange runs only for a rejected token. It finds the flag false the first time, which
    // lets one silent retry through; while the flag stays true, a further rejection is reported as
    // a failure.
    if (IsTokenRejected(error) && !std::exchange(retryToLoginWithNewToken, true)) {
        OnLoginFlowFailed(error, std::nullopt, {}, false);
        // Started any sooner, the new attempt would be ended by our own hang-up.
        tryToLoginAfterDisconnect = lastLoginAttempt;
    } else if (refusal.ErrorDataAs<SFSError::AgeGateError>()) {
        AskAge(refusal);
        OnLoginFlowFailed(error, std::nullopt);
    } else {
        OnLoginFlowFailed(error, LoginBoxes::ForRefusal(refusal));
    }
    LogOut(false);
}

// The refused age is forgotten first, so it is not sent again. A locked gate ends here with a
// notice; otherwise the age screen opens, and the age entered there starts a login of the same
// type.
void LoginHelper::AskAge(const SFSError& refusal) {
    using social::AgeGateMenu;
    const auto& verdict = *refusal.ErrorDataAs<SFSError::AgeGateError>();
    lastSendingAge = 0;
    GameManager::AgeGate()->SyncWithServer(verdict);
    if (verdict.IsLocked()) return AgeGateMenu::ShowLockedInfo();

    const auto onAgeEntered = [this](int age) {
        // Has to be set before the login starts, because ReadAgeGate falls back to this age while
        // the gate's own is not enough.
        lastSendingAge = age;
        LoginToGame(lastLoginAttempt);
    };
    MenuManager::NavigateTo(Menus::AgeGate, AgeGateMenu::Args{false, Guarded(this, onAgeEntered)});
    if (verdict.isFailed) AgeGateMenu::ShowAgeGateWarning();
}

// At second 100 the window reaches back to 40: drops at 45, 70 and 95 make the line flapping,
// while one at exactly 40 would not count.
bool LoginHelper::IsLineFlapping() const {
    const double since = Clock::RealSeconds() - flappingWindowSeconds;
    return std::ranges::count_if(lastUnknownDisconnectTimes, [since](double time) { return time > since; }) >=
           flappingDrops;
}

void LoginHelper::OnConnectionLost(const ConnectionLostViewModel& loss) {
    if (GameManager::IsApplicationQuit()) return;
    const QString& reason = loss.Reason();
    const bool wasSigningIn = IsLoginInProgress();
    // Taken out whatever the reason for the loss, so a noted retry cannot linger and start after
    // some later hang-up.
    const std::optional<LOGIN_TYPES> nextLogin = std::exchange(tryToLoginAfterDisconnect, std::nullopt);
    EndAttempt();
    // Cleared before ExplainLoss, whose boxes ShowInfoBox would otherwise hold back.
    isReconnecting = false;
    Logger::LogInfo("OnConnectionLost Reason : " + reason, LOG_TAGS::LOGIN);

    const bool isManual = reason == Reason::MANUAL;
    // Our own hang-up between two tries must not close the screen that makes them.
    const bool isBetweenTries = isManual && MenuManager::IsMenuShowing(Menus::Reconnect);
    const bool isLoginShown = MenuManager::IsMenuShowing(Menus::Login);
    // Decided before ExplainLoss, which uses up maintenanceData and records this drop. The current
    // drop is therefore not counted yet: after three within the last minute, it is the fourth that
    // gets no reconnect.
    const bool reconnects = reason == Reason::UNKNOWN && !maintenanceData && !isLoginShown && !IsLineFlapping();
    if (!isLoginShown && !reconnects && !isBetweenTries) MenuManager::CloseAllMenus(Menus::Login);
    GameManager::SetLoginType(LOGIN_TYPES::OFFLINE);
    ExplainLoss(reason, reconnects);

    constexpr LOGIN_ERRORS lineLost = LOGIN_ERRORS::SFS_CONNECTION_ERROR;
    // The box is only handed to the listeners here; what the player sees was settled in
    // ExplainLoss.
    if (wasSigningIn) OnLoginFlowFinishEvent.Execute({lineLost, LoginBoxes::SomethingWentWrong(lineLost)});
    // Comes after the resets above, which would otherwise fall into the new attempt.
    if (isManual && nextLogin) LoginToGame(*nextLogin);
    store::AnalyticFactory::Instance().ConnectionLost(reason);
}

// The first reason that fits decides. Only an UNKNOWN loss can lead to the maintenance box or the
// reconnect screen.
void LoginHelper::ExplainLoss(const QString& reason, bool reconnects) {
    if (reason == Reason::BAN)
        return ShowInfoBox(InfoBoxArgs::FromKeys("CONNECTION_ALERT_TITLE", "CONNECTION_ALERT_BAN"));
    // Only the server can tell that someone else signed in; a line that keeps dropping gets its own words below.
    if (reason == Reason::KICK) {
        const bool isDeleted = GameManager::IsDeleteUserRequestSent();
        return ShowConnectLostInfoBox(isDeleted ? "DELETE_USER.LOGOUT_MESSAGE" : "FORCE_LOGOUT_MESSAGE",
                                      "FORCE_LOGOUT_TITLE");
    }
    if (reason == Reason::IDLE) return ShowConnectLostInfoBox("CONNECTION_ALERT_IDLE", "CONNECTION_ALERT_IDLE_TITLE");
    // Our own hang-up needs no box. With OFFLINE remembered, the login menu does not sign in again
    // by itself.
    if (reason == Reason::MANUAL) return SetLastLoginType(LOGIN_TYPES::OFFLINE);

    if (reason == Reason::UNKNOWN) {
        lastUnknownDisconnectTimes.push_back(Clock::RealSeconds());
        // A fifth entry pushes out the oldest. New drops go to the end, so the first one is the
        // one to remove.
        if (lastUnknownDisconnectTimes.size() > rememberedDrops)
            lastUnknownDisconnectTimes.erase(lastUnknownDisconnectTimes.begin());
        // Taken out as it is used, so one announcement explains one loss; left in place, it would
        // also prevent a reconnect after later ones.
        if (const auto announced = std::exchange(maintenanceData, nullptr))
            return ShowInfoBox(LoginBoxes::GetMaintenanceInfoBox(announced->plannedFinishAt, announced->isRefundedBet));
    }
    if (reconnects) return MenuManager::NavigateTo(Menus::Reconnect);
    ShowConnectLostInfoBox("SOMETHING_WENT_WRONG", "SOMETHING_WENT_WRONG_TITLE");
}

// The message key comes first here, while FromKeys takes the title first.
void LoginHelper::ShowConnectLostInfoBox(const QString& messageLanguageKey, const QString& titleLanguageKey) {
    InfoBoxArgs box = InfoBoxArgs::FromKeys(titleLanguageKey, messageLanguageKey);
    box.SetOkBtnTextLanguageKey("CONNECTION_ALERT_CONNECT_BTN");
    box.IsCancelBtnEnable = true;
    // A frame later this box is closed, so an attempt that fails at once can show its own.
    box.OkBtnClickAction =
        Guarded(this, [this] { Later::NextFrame(this, [this] { LoginToGame(InterruptedLoginType()); }); });
    // Cancelling takes the common failure path without a box, so a login menu that is listening
    // counts it as a failed try.
    box.CancelBtnClickAction =
        Guarded(this, [this] { OnLoginFlowFailed(LOGIN_ERRORS::USER_LOGIN_REJECT, std::nullopt, "User cancel"); });
    ShowInfoBox(box);
}

}  // namespace tessel
