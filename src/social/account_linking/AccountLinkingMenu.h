#pragma once

#include "social/account_linking/AccountLinkButton.h"
#include "social/account_linking/AccountLinkingArgs.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel::social {

/// Invites a guest to tie the account to Facebook or Google.
class AccountLinkingMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(tessel::social::AccountLinkButton, buttons);
    SCENE_REF(Button, closeButton);

public:
    using Args = AccountLinkingArgs;

protected:
    void OnCreated() override;
    void OnBeforeShow(Answer onComplete, const std::any& param) override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnAfterHide(Callback onComplete) override;

private:
    void OnCloseBtnClicked();
    void OnLinkResponse(const AccountLinkingResponse& response);

    Subscriptions listening;
};

/// Makes a button open the linking screen: `OpenLinkPopupButton { button: link; excludeLoginTypes: ["GOOGLE"] }`.
class OpenLinkPopupButton : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, button);
    SCENE_VALUE(QStringList, excludeLoginTypes);

protected:
    void OnActivated() override { button->OnClick.AddListener(this, &OpenLinkPopupButton::Open); }
    void OnDeactivated() override { button->OnClick.RemoveListener(this, &OpenLinkPopupButton::Open); }

private:
    void Open();
};

}  // namespace tessel::social
