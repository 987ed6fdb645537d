/*
 * Asks a question and reports the answer once the box has hidden, not at the click. The yes button
 * only records the answer and goes back, so closing without it reports false.
 */
#include "ui/dialogs/AreYouSureBox.h"

namespace tessel {

void AreYouSureBox::OnCreated() {
    yesButton->OnClick.AddListener(this, &AreYouSureBox::OnClickYes);
}

void AreYouSureBox::OnBeforeShow(Answer onComplete, const std::any& param) {
    currentArg = RequireParam<Args>(param);
    title->SetMarkup(currentArg.Title);
    message->SetMarkup(currentArg.Message);
    checkBoxMsg->SetMarkup(currentArg.CheckBoxMsg);
    toggle->SetIsOn(false);
    clickedYes = false;
    toggleStates->SetState(currentArg.ShowCheckBox ? 1 : 0);
    BaseOfMenu::OnBeforeShow(std::move(onComplete), param);
}

void AreYouSureBox::OnClickYes() {
    clickedYes = true;
    ReturnPreviousMenu();
}

void AreYouSureBox::OnAfterHide(Callback onComplete) {
    // Taken out before anything else runs, so a callback that shows the box again does not lose
    // the new action.
    const auto onClose = std::exchange(currentArg.OnCloseAction, nullptr);
    BaseOfMenu::OnAfterHide(std::move(onComplete));
    if (onClose) onClose(clickedYes, toggle->IsOn());
}

}  // namespace tessel
