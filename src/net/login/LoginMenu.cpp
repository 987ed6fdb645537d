/*
 * Runs the first screen: its sign-in buttons and a delayed automatic login both end in LoginGame,
 * which either opens an offline table or hands the chosen type to LoginHelper. Control comes back
 * through LoginHelper's start and finish events, which are listened to from OnAfterShow until
 * OnAfterHide. The start event locks the buttons and sets off the animation; the finish event
 * unlocks them and, after a failure, counts towards showing the help button.
 */
#include "net/login/LoginMenu.h"

#include "app/GameManager.h"
#include "app/bridge/NativeUtilsFactory.h"
#include "app/config/GameConfigs.h"
#include "app/localization/Localization.h"
#include "app/vocabulary/PlatformUtils.h"
#include "net/http/HttpCrossManager.h"
#include "net/login/LoginHelper.h"
#include "platform/system/Device.h"
#include "store/analytics/AnalyticFactory.h"
#include "table/screen/GameHUD.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {

void LoginMenu::OnCreated() {
    const auto offer = [this](Button* button, LOGIN_TYPES type) {
        button->OnClick.AddListener(this, [this, type] { LoginGame(type); });
    };
    offer(guestBtn, LOGIN_TYPES::GUEST);
    offer(facebookBtn, LOGIN_TYPES::FACEBOOK);
    offer(googleBtn, LOGIN_TYPES::GOOGLE);
    offer(offlineBtn, LOGIN_TYPES::OFFLINE);
    offlineBtn->SetActive(GameConfigs::Instance().IsOfflineActive());
    helpBtn->OnClick.AddListener(this, &LoginMenu::OnHelpBtnClicked);
    privacyBtn->OnClick.AddListener(this, &LoginMenu::OnPrivacyPolicyBtnClicked);
    termsBtn->OnClick.AddListener(this, &LoginMenu::OnTermOfUseBtnClicked);
    loginAnimator->OnCue.AddListener(this, &LoginMenu::OnAnimationCue);
}

// A server address that contains "dev" adds a d to the label, so version 1.2 reads v1.2d.
void LoginMenu::OnStarted() {
    const GameConfigs& configs = GameConfigs::Instance();
    versionNumTextMesh->SetText('v' + configs.AppVersion() + (configs.SmartFoxServerUrl().contains("dev") ? "d" : ""));
    store::AnalyticFactory::Instance().LoginMenuOpen(LoginHelper::LastLoginType());
    automaticLogin = StartCoroutine(LoginAutomatically());
}

// The remembered type is read after the wait, so a change within those 0.75 seconds still counts.
// OFFLINE means that nothing is remembered, and the menu then waits for a button.
Routine LoginMenu::LoginAutomatically() {
    co_await WaitSeconds(0.75);
    if (LoginHelper::LastLoginType() != LOGIN_TYPES::OFFLINE) LoginGame(LoginHelper::LastLoginType());
}

// Each showing starts afresh, with the help button hidden and the failure count at zero. The
// subscriptions made here are dropped in OnAfterHide, so showing the menu again does not handle an
// event twice.
void LoginMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    LoginHelper& login = *GameManager::LoginController();
    listening.Add(login.OnLoginFlowFinishEvent, this, &LoginMenu::OnLoginFlowFinish);
    listening.Add(login.OnLoginFlowStartEvent, this, &LoginMenu::OnLogiFlowStart);
    loginAnimator->Play("WaitLogin", 1);
    SetSpadeIconDisable();
    btnCanvasGroup->SetInteractable(true);
    helpBtn->SetActive(false);
    loginAttemptFailedCount = 0;
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

void LoginMenu::OnAfterHide(Callback onComplete) {
    listening.Clear();
    BaseOfMenu::OnAfterHide(std::move(onComplete));
}

void LoginMenu::ReturnPreviousMenu() {
    MenuManager::ExitGame();
}

void LoginMenu::PlayOffline() {
    MenuManager::CloseAllMenus(Menus::GameTable, {}, GameHUD::Args{GAME_TYPES::SOLO, GAME_STATUSES::OFFLINE});
}

// OFFLINE has to be caught here, since LoginHelper would take it as GUEST and sign in. GPGS is
// dropped without starting anything.
void LoginMenu::LoginGame(LOGIN_TYPES loginType) {
    if (loginType == LOGIN_TYPES::OFFLINE) return PlayOffline();
    if (loginType != LOGIN_TYPES::GPGS) GameManager::LoginController()->LoginToGame(loginType);
}

void LoginMenu::OnLogiFlowStart() {
    // The player may have been quicker than the automatic login.
    automaticLogin.Stop();
    loginAnimator->SetTrigger("Play");
    // Stays locked until a finish event arrives or the menu is shown again.
    btnCanvasGroup->SetInteractable(false);
}

// With the default limit of 2, the first failure brings the count to 1 and the second shows the
// help button. A success leaves the count as it is.
void LoginMenu::OnLoginFlowFinish(const LoginFlowCompleteView& result) {
    btnCanvasGroup->SetInteractable(true);
    if (result.IsSuccess()) return;
    if (!loginAnimator->IsInState("WaitLogin")) loginAnimator->SetTrigger("Stop");
    if (++loginAttemptFailedCount >= showHelpBtnAfterFailedCount) helpBtn->SetActive(true);
}

void LoginMenu::OnAnimationCue(const QString& cue) {
    if (cue == "SpadeOn") SetSpadeIconEnable();
    if (cue == "SpadeOff") SetSpadeIconDisable();
}

void LoginMenu::OnPrivacyPolicyBtnClicked() {
    NativeUtilsFactory::OpenUrl(GameConfigs::Instance().PrivacyURL());
}

void LoginMenu::OnTermOfUseBtnClicked() {
    NativeUtilsFactory::OpenUrl(GameConfigs::Instance().TermOfUseURL());
}

void LoginMenu::OnHelpBtnClicked() {
    const GameConfigs& configs = GameConfigs::Instance();
    // All six values go into one arg call, so a percent sign inside a device name is not taken for
    // a later placeholder.
    const QString body =
        QString("\n\n\n\nGame Version: %1\nUniqe User Game Id: %2\nPlatform: %3\nOS: %4\nDevice Model: %5\nGame: %6")
            .arg(configs.AppVersion(), NativeUtilsFactory::DeviceUniqueIdentifier(),
                 PlatformUtils::CurrentPlatformName(), Device::OperatingSystem(), Device::Model(), configs.Zone());
    HttpCrossManager::Mail(configs.SupportMail(), Localization::GetText("EMAIL_HELP_TEXT"), body);
}

}  // namespace tessel
