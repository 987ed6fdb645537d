/*
 * Retries a lost sign-in while the menu is shown. OnAfterShow subscribes to the login flow, notes
 * the start time and arms a timer; OnBeforeHide drops the subscription and stops the timer. Each
 * attempt goes through Reconnect, which counts it and hands it to a routine. The login flow's
 * finish event then decides whether to wait, ask or give up, while OnFrame watches the time limit
 * between attempts.
 */
#include "net/reconnect/ReconnectMenu.h"

#include "app/GameManager.h"
#include "app/config/GameConfigs.h"
#include "net/login/LoginBoxes.h"
#include "net/login/LoginHelper.h"
#include "platform/system/Clock.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

constexpr double pauseMs = 3000;

LoginHelper& Login() {
    return *GameManager::LoginController();
}

bool ForbidsRetry(LOGIN_ERRORS error) {
    using enum LOGIN_ERRORS;
    return error == FORCE_UPDATE || error == GUEST_LOGIN_DEACTIVATED || error == MAINTANCE;
}

}  // namespace

void ReconnectMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    Login().OnLoginFlowFinishEvent.AddListener(this, &ReconnectMenu::OnLoginFlowFinish);
    disconnectTimeMillisecond = Clock::UtcMs();
    SetReconnectAttemptCount(0);
    timer.SetOnTimeOver([this](Timer&) { Reconnect(); });
    timer.Start(pauseMs);
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

void ReconnectMenu::OnBeforeHide(Answer onComplete) {
    Login().OnLoginFlowFinishEvent.RemoveListener(this, &ReconnectMenu::OnLoginFlowFinish);
    timer.Stop();
    BaseOfMenu::OnBeforeHide(std::move(onComplete));
}

void ReconnectMenu::OnFrame() {
    // An attempt that is still running at the limit may finish; if it fails, OnLoginFlowFinish
    // sees the same limit and gives up.
    if (CheckWaitTime() && !Login().IsLoginInProgress()) ReconnectFailed();
}

void ReconnectMenu::Reconnect() {
    timer.Stop();
    SetReconnectAttemptCount(reconnectAttemptCount + 1);
    StartCoroutine(ReconnectNextFrame());
}

Routine ReconnectMenu::ReconnectNextFrame() {
    co_await NextFrame();
    Login().Reconnect();
}

void ReconnectMenu::ReconnectFailed() {
    MenuManager::CloseAllMenus(Menus::Login);
}

bool ReconnectMenu::CheckWaitTime() const {
    return Clock::UtcMs() >= disconnectTimeMillisecond + maxReconnectWaitTimeMs;
}

void ReconnectMenu::OnLoginFlowFinish(const LoginFlowCompleteView& result) {
    if (result.IsSuccess()) return;
    // A failed result must carry an error even when it brings its own box, since the argument of
    // value_or is evaluated either way.
    const InfoBoxArgs box = result.InfoBoxArg.value_or(LoginBoxes::SomethingWentWrong(*result.error));
    timer.Stop();
    // The count already includes the attempt that just failed. With the default limits of 4 and 8,
    // failures 1 to 3 restart the timer, 4 to 7 ask the player, and 8 gives up.
    if (reconnectAttemptCount >= maxReconnectAttempt || CheckWaitTime() || ForbidsRetry(*result.error)) {
        ReconnectFailed();
        MenuManager::ShowInfoBox(box);
    } else if (reconnectAttemptCount < maxAutoReconnectAttempt) {
        timer.Start(pauseMs);
    } else {
        AskToTryAgain(box);
    }
}

void ReconnectMenu::AskToTryAgain(InfoBoxArgs box) {
    box.IsCancelBtnEnable = true;
    box.cancelBtnColor = InfoBoxArgs::BTN_COLORS::GREY;
    box.SetCancelBtnTextLanguageKey(GameConfigs::Instance().IsOfflineActive() ? "RECONNECT_CANCEL_BTN" : "CANCEL");
    box.SetOkBtnTextLanguageKey("RECONNECT_OK_BTN");
    box.OkBtnClickAction = Guarded(this, [this] { Reconnect(); });
    box.CancelBtnClickAction = ReconnectFailed;
    // An earlier try's box would keep the question from showing.
    if (BaseOfMenu* earlier = MenuManager::GetMenu(Menus::InfoBox)) earlier->Hide();
    MenuManager::ShowInfoBox(box);
}

}  // namespace tessel
