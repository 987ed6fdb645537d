/*
 * Offers the link buttons that the caller has not excluded and closes itself once a link succeeds.
 * The buttons do the signing in and report failures; the menu only watches for the result between
 * being shown and being hidden. The opener at the end turns names from the scene into the
 * arguments the menu requires.
 */
#include "social/account_linking/AccountLinkingMenu.h"

#include "net/SFSObserver.h"
#include "protocol/account/AccountMessages.h"
#include "store/analytics/AnalyticFactory.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {

void AccountLinkingMenu::OnCreated() {
    closeButton->OnClick.AddListener(this, &AccountLinkingMenu::OnCloseBtnClicked);
}

void AccountLinkingMenu::OnBeforeShow(Answer onComplete, const std::any& param) {
    const auto& excluded = RequireParam<Args>(param, "Param must be Args").excludeLoginTypes;
    // Each button is set on every opening, so an earlier exclusion does not linger. With GOOGLE
    // excluded, its button counts 1 and hides, while FACEBOOK counts 0 and shows.
    for (AccountLinkButton* button : buttons)
        button->UpdateBtnStatus(std::ranges::count(excluded, button->LinkType()) == 0);
    BaseOfMenu::OnBeforeShow(std::move(onComplete), param);
}

void AccountLinkingMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    listening.Add(SFSObserver::Instance().OnAccountLinkResponse, this, &AccountLinkingMenu::OnLinkResponse);
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

void AccountLinkingMenu::OnAfterHide(Callback onComplete) {
    // Pairs with the Add in OnAfterShow; without it each reopening would add another listener.
    listening.Clear();
    BaseOfMenu::OnAfterHide(std::move(onComplete));
}

void AccountLinkingMenu::OnCloseBtnClicked() {
    store::AnalyticFactory::Instance().AccountLinkingEvent("closed");
    ReturnPreviousMenu();
}

void AccountLinkingMenu::OnLinkResponse(const AccountLinkingResponse& response) {
    if (response.LinkResult() == ACCOUNT_LINK_RESULT::SUCCESS) ReturnPreviousMenu();
}

void OpenLinkPopupButton::Open() {
    AccountLinkingArgs args;
    for (const QString& name : excludeLoginTypes)
        args.excludeLoginTypes.push_back(TemplateEnum<LOGIN_TYPES>(this, name));
    MenuManager::NavigateTo(Menus::AccountLinking, args);
}

}  // namespace tessel::social
