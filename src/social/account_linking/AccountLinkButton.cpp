/*
 * Takes one provider from click to linked account: sign in, send the token to the server, then
 * wait for the response event. The button is locked from the click until the sign-in fails, the
 * request cannot be sent, the answer arrives or the wait runs out. Several buttons can listen to
 * the same event, so each picks out the answers for its own linkType.
 */
#include "social/account_linking/AccountLinkButton.h"

#include "app/GameManager.h"
#include "app/toasts/InGameNotification.h"
#include "net/SFSObserver.h"
#include "net/authenticators/IAuthenticator.h"
#include "net/login/LoginBoxes.h"
#include "net/login/LoginHelper.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/account/AccountViewModel.h"
#include "store/analytics/AnalyticFactory.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {
namespace {

constexpr char LinkSuccessfulAnimTriggerKey[] = "OnLinkSuccessful";
constexpr char AlreadyLinkedAnimTriggerKey[] = "OnAlreadyLinked";
constexpr char NotLinkedAnimTriggerKey[] = "OnNotYetLinked";

}  // namespace

void AccountLinkButton::OnCreated() {
    UpdateBtnStatus(true);
    linkBtn->OnClick.AddListener(this, &AccountLinkButton::OnLinkBtnClicked);
}

void AccountLinkButton::OnActivated() {
    // Put ahead of other listeners because AccountLinkingMenu leaves on success; the button thus
    // handles the answer while the menu is still open.
    listening.AddToFirst(SFSObserver::Instance().OnAccountLinkResponse, this, &AccountLinkButton::OnLinkResponse);
    // Answers are not heard while the button is inactive, so a loading look left from before is
    // dropped here.
    SetIsLoading(false);
    SetBtnState(IsLinked() ? AlreadyLinkedAnimTriggerKey : NotLinkedAnimTriggerKey);
}

bool AccountLinkButton::IsLinked() const {
    // Without an account each supported provider counts as not linked, while an unsupported
    // linkType still throws.
    const auto account = GameManager::Account();
    switch (linkType) {
        case LOGIN_TYPES::FACEBOOK: return account && account->IsLinkedFacebook();
        case LOGIN_TYPES::GOOGLE: return account && account->IsLinkedPlayGames();
        case LOGIN_TYPES::APPLE: return account && account->IsLinkedApple();
        default: throw Error(EnumName(linkType) + " cannot be linked");
    }
}

void AccountLinkButton::SetIsLoading(bool isLoading) {
    linkBtn->SetInteractable(!isLoading);
    uiUpdater->SetState(isLoading ? 0 : 1);
}

void AccountLinkButton::SetBtnState(const QString& trigger) {
    // The animator is optional, so a button without one simply skips the state change.
    if (anmtr) anmtr->SetTrigger(trigger);
}

void AccountLinkButton::OnLinkBtnClicked() {
    store::AnalyticFactory::Instance().AccountLinkingEvent(EnumName(linkType));
    IAuthenticator* authenticator =
        Require(GameManager::LoginController()->GetAuthenticator(linkType), "The authenticator");
    SetIsLoading(true);
    const auto onSignedIn = [this, authenticator](std::optional<LOGIN_ERRORS> error) {
        if (error) MenuManager::ShowInfoBox(LoginBoxes::ForPlatformError(*error));
        // The check of the error comes first and short-circuits, so the token and details are read
        // only after a successful sign-in.
        const bool isSent =
            !error &&
            AccountLinkingRequest(linkType, authenticator->AccessToken(), authenticator->Details().get()).Send();
        // Stays locked only if a request is on its way; after an error or a failed send the player
        // can press again at once.
        SetIsLoading(isSent);
        // Only the server's answer is timed: the sign-in sheet may stay open as long as the player likes.
        if (isSent) answerWait = StartCoroutine(GiveUpWaiting());
    };
    authenticator->Login(Guarded(this, onSignedIn), true);
}

Routine AccountLinkButton::GiveUpWaiting() {
    // Giving up only frees the button. An answer that comes later is still handled by
    // OnLinkResponse while the button is active.
    co_await WaitSeconds(UIUpdaterByState::defaultPatienceSeconds);
    SetIsLoading(false);
    InGameNotification::AddWithLocalizationUnique("WIDGETS.NO_ANSWER");
}

void AccountLinkButton::OnLinkResponse(const std::shared_ptr<AccountLinkingResponse>& response) {
    if (response->AccountType() != linkType) return;
    // Stopped first, or the notice about a missing answer could appear after the answer.
    answerWait.Stop();
    SetIsLoading(false);
    if (response->LinkResult() == ACCOUNT_LINK_RESULT::SUCCESS) {
        SetBtnState(LinkSuccessfulAnimTriggerKey);
    } else if (response->LinkResult() == ACCOUNT_LINK_RESULT::ALREADY_LINKED) {
        // The sign-in belongs to another account, so this one is still unlinked; the whole
        // response goes along for the menu that compares the two.
        SetBtnState(NotLinkedAnimTriggerKey);
        MenuManager::NavigateTo(Menus::AlreadyLinked, response);
    } else {
        InfoBoxArgs failure = InfoBoxArgs::FromKeys("ACCOUNT_LINK_FAILED_TITLE", "ACCOUNT_LINK_FAILED");
        failure.panelType = InfoBoxArgs::PANEL_TYPE::SMALL;
        MenuManager::ShowInfoBox(failure);
    }
}

}  // namespace tessel::social
