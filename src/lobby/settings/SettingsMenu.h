/*
 * Joins the settings screen's scene items to the account, the stored settings and the menus that
 * its buttons open. One visit runs from OnBeforeShow through OnAfterShow to OnAfterHide, and
 * `settingsHelper` takes part in the last two: it notes the switches' values, then sends what
 * changed.
 */
#pragma once

#include "app/localization/LocalizationText.h"
#include "lobby/settings/SettingsMenuHelper.h"
#include "platform/scene/widgets/ScrollView.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel {
class AccountLinkingResponse;
}

namespace tessel::lobby {

/// The player's switches, the account's links, and the ways to help and to the small print.
class SettingsMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(SettingsMenuHelper, settingsHelper);
    SCENE_REF(ScrollView, scrolRect);
    // Follows the showMessages setting during a visit.
    SCENE_REF(Toggle, pushBuddyMessageToggle);
    SCENE_REF(LocalizationText, versionText);
    SCENE_REF(LocalizationText, userIdText);
    // Visible while the account has priority support time left.
    SCENE_REF(QQuickItem, freezoneTag);
    // Visible once the account is linked to Facebook or Play Games; one of them is enough.
    SCENE_REF(QQuickItem, guestLinkedObj);
    SCENE_REF(QQuickItem, facebookLinkBtnTrans);
    SCENE_REF(QQuickItem, gpgsLinkBtnTrans);
    SCENE_REF(Button, supportButton);
    SCENE_REF(Button, faqButton);
    SCENE_REF(Button, privacyButton);
    SCENE_REF(Button, termsButton);
    SCENE_REF(Button, logoutButton);
    SCENE_REF(Button, deleteUserButton);

protected:
    void OnCreated() override;
    void OnBeforeShow(Answer onComplete, const std::any& param) override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnAfterHide(Callback onComplete) override;

private:
    // Reads the links from the account, so it has to run again after a link succeeds.
    void UpdateLinkButtons();
    void OnLinkResponse(const AccountLinkingResponse& response);
    void OnBuddyMessageSettingChange(USER_APP_SETTINGS setting, bool value, const QString& place);
    void OnSupportBtnClicked();
    void OnLogoutBtnClicked();
    void OnPrivacyPolicyBtnClicked();
    void OnFAQ_BtnClicked();
    void OnTermOfUseBtnClicked();
    void OnDeleteUserBtnClicked();

    // Filled in both OnBeforeShow and OnAfterShow, and emptied as a whole in OnAfterHide.
    Subscriptions listening;
};

}  // namespace tessel::lobby
