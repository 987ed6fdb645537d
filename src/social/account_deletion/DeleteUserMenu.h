/*
 * Declares the widgets and handlers of a form whose pages are all present at once inside one
 * scrollPaging, so the handlers share the toggles and the comment field directly.
 */
#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/scene/widgets/InputField.h"
#include "platform/scene/widgets/Toggle.h"
#include "ui/navigation/BaseOfMenu.h"
#include "ui/paging/ScrollPaging.h"

namespace tessel::social {

/// The form that asks for the account to be deleted: a warning, the terms, then the reasons.
class DeleteUserMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ScrollPaging, scrollPaging);
    SCENE_LIST(ScrollView, scrollRects);
    SCENE_REF(Button, continueButton);
    SCENE_REF(LocalizationText, confirmationText);
    SCENE_REF(Toggle, confirmationToggle);
    // Kept apart from continueButton because its click has to pass the check of confirmationToggle
    // first.
    SCENE_REF(Button, continueButtonOnAgreement);
    SCENE_REF(Toggle, connectionToggle);
    SCENE_REF(Toggle, designToggle);
    SCENE_REF(Toggle, matchMakingToggle);
    SCENE_REF(Toggle, dealingToggle);
    SCENE_REF(Toggle, otherToggle);
    SCENE_REF(InputField, commentInputField);
    SCENE_REF(Label, commentLimitTxt);
    // Serves both as the input field's limit and as the right-hand number of the counter, so 12
    // typed characters read "12/250".
    SCENE_VALUE(int, commentCharacterLimit, 250);
    SCENE_REF(Button, deleteRequestButton);

protected:
    void OnCreated() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;

private:
    // Wired straight to continueButton, and called by OnAgreementAccept once the terms are
    // accepted.
    void OnContinueBtnClicked() { scrollPaging->Next(1); }
    void OnAgreementAccept();
    void OnCommentTextChanged(const QString& text);
    void OnSendRequestBtnClicked();
};

}  // namespace tessel::social
