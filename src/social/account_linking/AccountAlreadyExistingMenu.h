#pragma once

#include "app/vocabulary/Login.h"
#include "social/account_linking/AccountInfoModel.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel::social {

/// The sign-in belongs to another account: shows both, and offers to switch. Opens with the shared
/// AccountLinkingResponse.
class AccountAlreadyExistingMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(tessel::social::AccountInfoModel, currentAccountModel);
    SCENE_REF(tessel::social::AccountInfoModel, alreadyLinkedAccountModel);
    SCENE_REF(Button, accessBtn);

protected:
    void OnCreated() override;
    void OnBeforeShow(Answer onComplete, const std::any& param) override;

private:
    void OnAccessBtnClicked();

    LOGIN_TYPES linkType{};
};

}  // namespace tessel::social
