/*
 * Runs the settings screen from opening to closing. The buttons are wired once, while the texts,
 * the switches and the link buttons are refreshed on every showing. Subscriptions made on the way
 * in are dropped in OnAfterHide, so repeated visits do not pile them up, and the changed switches
 * are sent from there through the helper.
 */
#include "lobby/settings/SettingsMenu.h"

#include "app/GameManager.h"
#include "app/config/GameConfigs.h"
#include "app/vocabulary/Products.h"
#include "lobby/settings/WebPages.h"
#include "net/SFSObserver.h"
#include "net/login/LoginHelper.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/settings/ClientAppConfigsViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "social/support/SupportMenu.h"
#include "ui/navigation/MenuManager.h"
#include "ui/utils/UserUtils.h"

namespace tessel::lobby {

void SettingsMenu::OnCreated() {
    supportButton->OnClick.AddListener(this, &SettingsMenu::OnSupportBtnClicked);
    faqButton->OnClick.AddListener(this, &SettingsMenu::OnFAQ_BtnClicked);
    privacyButton->OnClick.AddListener(this, &SettingsMenu::OnPrivacyPolicyBtnClicked);
    termsButton->OnClick.AddListener(this, &SettingsMenu::OnTermOfUseBtnClicked);
    logoutButton->OnClick.AddListener(this, &SettingsMenu::OnLogoutBtnClicked);
    deleteUserButton->OnClick.AddListener(this, &SettingsMenu::OnDeleteUserBtnClicked);
}

void SettingsMenu::OnBeforeShow(Answer onComplete, const std::any& param) {
    versionText->SetParams({GameConfigs::Instance().AppVersion()});
    // Puts the list back to its start, wherever the last visit left it.
    scrolRect->SetOffset({});
    listening.Add(SFSObserver::Instance().OnAccountLinkResponse, this, &SettingsMenu::OnLinkResponse);
    BaseOfMenu::OnBeforeShow(std::move(onComplete), param);
}

void SettingsMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    const auto me = GameManager::Account();
    // Comes before the subscription below, because setting the start values also writes them to
    // the settings, and that should not come back through OnBuddyMessageSettingChange.
    settingsHelper->SetStartValues();
    listening.Add(UserAppSettings::Instance().OnChange(USER_APP_SETTINGS::showMessages), this,
                  &SettingsMenu::OnBuddyMessageSettingChange);
    // The tag depends on time remaining, so it is decided anew at each showing.
    Scene::SetActive(freezoneTag, me->GetProductRemainingTime(PRODUCT_TYPES::PRIORITY_SUPPORT) > 0);
    UpdateLinkButtons();
    userIdText->SetParams({UserUtils::TesselId(me->DbId())});
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

void SettingsMenu::OnAfterHide(Callback onComplete) {
    listening.Clear();
    // Compares the switches with the values noted in OnAfterShow and sends the differences.
    settingsHelper->OnHide();
    BaseOfMenu::OnAfterHide(std::move(onComplete));
}

void SettingsMenu::UpdateLinkButtons() {
    constexpr int firstLinkPlace = 2;
    const auto me = GameManager::Account();
    Scene::SetActive(guestLinkedObj, me->IsLinkedFacebook() || me->IsLinkedPlayGames());
    Scene::SetSiblingIndex(facebookLinkBtnTrans, firstLinkPlace);
    // With Facebook linked, the two buttons go to places 2 and 3. Without it both calls name place
    // 2, so their order matters: the Play Games button is placed last.
    Scene::SetSiblingIndex(gpgsLinkBtnTrans, me->IsLinkedFacebook() ? firstLinkPlace + 1 : firstLinkPlace);
}

void SettingsMenu::OnLinkResponse(const AccountLinkingResponse& response) {
    // The response is used only for its result. The links are read again from
    // GameManager::Account(), which must already know of the new one.
    if (response.LinkResult() == ACCOUNT_LINK_RESULT::SUCCESS) UpdateLinkButtons();
}

void SettingsMenu::OnBuddyMessageSettingChange(USER_APP_SETTINGS, bool value, const QString&) {
    // Keeps the switch in step when showMessages is changed by another route while the menu is
    // open.
    pushBuddyMessageToggle->SetIsOn(value);
}

void SettingsMenu::OnLogoutBtnClicked() {
    GameManager::LoginController()->LogOut(true);
}

void SettingsMenu::OnPrivacyPolicyBtnClicked() {
    OpenWebPage(GameConfigs::Instance().PrivacyURL());
}

void SettingsMenu::OnFAQ_BtnClicked() {
    // This address comes from the online game settings, whereas the privacy and terms pages take
    // theirs from GameConfigs.
    OpenWebPage(GameManager::OnlineGameSettings()->AppConfigs().FAQ_Url());
}

void SettingsMenu::OnTermOfUseBtnClicked() {
    OpenWebPage(GameConfigs::Instance().TermOfUseURL());
}

void SettingsMenu::OnDeleteUserBtnClicked() {
    MenuManager::NavigateTo(Menus::DeleteUser);
}

void SettingsMenu::OnSupportBtnClicked() {
    MenuManager::NavigateTo(Menus::Support, social::SupportMenu::TABS::SUPPORT);
    // Unlike the way to the account's deletion, this one also steps back from the settings, once
    // the support menu has been asked for.
    ReturnPreviousMenu();
}

}  // namespace tessel::lobby
