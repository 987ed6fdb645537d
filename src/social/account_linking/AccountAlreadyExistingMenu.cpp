/*
 * Fills two account panels from a linking response and starts a login with the same provider when
 * the player chooses to switch. The provider is remembered before the menu shows, because the
 * button handler has no access to the response.
 */
#include "social/account_linking/AccountAlreadyExistingMenu.h"

#include "app/GameManager.h"
#include "net/login/LoginHelper.h"
#include "platform/scene/widgets/Button.h"
#include "protocol/account/AccountMessages.h"

namespace tessel::social {

void AccountAlreadyExistingMenu::OnCreated() {
    accessBtn->OnClick.AddListener(this, &AccountAlreadyExistingMenu::OnAccessBtnClicked);
}

void AccountAlreadyExistingMenu::OnBeforeShow(Answer onComplete, const std::any& param) {
    // The parameter has to hold the shared pointer itself, which is how AccountLinkButton passes
    // it on.
    const auto& response =
        RequireParam<std::shared_ptr<AccountLinkingResponse>>(param, "param must be AccountLinkingResponse");
    linkType = response->AccountType();
    currentAccountModel->SetModel(*Require(response->CurrentProfile(), "The current profile"));
    alreadyLinkedAccountModel->SetModel(*Require(response->AlreadyLinkedProfile(), "The linked profile"));
    BaseOfMenu::OnBeforeShow(std::move(onComplete), param);
}

void AccountAlreadyExistingMenu::OnAccessBtnClicked() {
    GameManager::LoginController()->LoginWithLoginMenu(linkType);
}

}  // namespace tessel::social
