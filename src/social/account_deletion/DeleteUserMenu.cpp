/*
 * Runs the paged form for deleting an account, from the first page to the request. Each showing
 * starts from a blank form, since the same widgets serve again. The continue buttons turn the
 * pages, the one on the agreement only once its toggle is on, and the last button gathers the
 * reasons and the comment into one request, then leaves the menu.
 */
#include "social/account_deletion/DeleteUserMenu.h"

#include "app/GameManager.h"
#include "app/toasts/InGameNotification.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/zone/ZoneMessages.h"

namespace tessel::social {

void DeleteUserMenu::OnCreated() {
    continueButton->OnClick.AddListener(this, &DeleteUserMenu::OnContinueBtnClicked);
    continueButtonOnAgreement->OnClick.AddListener(this, &DeleteUserMenu::OnAgreementAccept);
    commentInputField->OnValueChanged.AddListener(this, &DeleteUserMenu::OnCommentTextChanged);
    deleteRequestButton->OnClick.AddListener(this, &DeleteUserMenu::OnSendRequestBtnClicked);
}

void DeleteUserMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    for (ScrollView* text : scrollRects) text->SetVerticalPosition(1);
    // Pages are meant to turn through the buttons, which keeps the agreement check in
    // OnAgreementAccept on the way to the reasons.
    scrollPaging->SetInteractable(false);
    for (Toggle* toggle :
         {confirmationToggle, connectionToggle, designToggle, matchMakingToggle, dealingToggle, otherToggle}) {
        toggle->SetIsOn(false);
    }
    commentInputField->SetCharacterLimit(commentCharacterLimit);
    commentInputField->SetTextWithoutNotify({});
    // The text was cleared without notifying, so the counter has to be refreshed by hand; it then
    // reads "0/250" with the default limit.
    OnCommentTextChanged({});
    scrollPaging->changeCurrentPage(0, true);
    if (const auto settings = GameManager::OnlineGameSettings()) {
        // The number of days is passed twice: once as the count that goes with the key, once as
        // the value put into the text. Without settings the text stays as it was.
        confirmationText->SetCountKeyAndParams(confirmationText->Key(), settings->DeleteUserDay(),
                                               {settings->DeleteUserDay()});
    }
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

void DeleteUserMenu::OnAgreementAccept() {
    constexpr int warningSeconds = 4;
    if (confirmationToggle->IsOn()) return OnContinueBtnClicked();
    InGameNotification::AddWithLocalizationUnique("DELETE_USER.AGREEMENT_WARNING", warningSeconds);
}

void DeleteUserMenu::OnCommentTextChanged(const QString& text) {
    commentLimitTxt->SetText(QString("%1/%2").arg(text.size()).arg(commentCharacterLimit));
}

void DeleteUserMenu::OnSendRequestBtnClicked() {
    // The five flags are positional and all bool, so a swapped pair would still compile.
    // confirmationToggle is not sent.
    DeleteUserRequest request(connectionToggle->IsOn(), designToggle->IsOn(), matchMakingToggle->IsOn(),
                              dealingToggle->IsOn(), otherToggle->IsOn(), commentInputField->Text());
    request.Send();
    GameManager::SetIsDeleteUserRequestSent(true);
    ReturnPreviousMenu();
}

}  // namespace tessel::social
