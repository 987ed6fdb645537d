/*
 * Shows a message with up to three buttons, filled from its arguments. OnBeforeShow takes the
 * arguments and counts the showing, OnAfterShow puts them on screen and OnAfterHide clears them.
 * The count lets RunAndClose tell whether an action has shown the box anew.
 */
#include "ui/dialogs/InfoBox.h"

#include "app/audio/AudioManager.h"
#include "app/utils/StringUtils.h"
#include "platform/system/Log.h"

namespace tessel {

void InfoBox::OnCreated() {
    okBtn->OnClick.AddListener(this, &InfoBox::OnOkBtnClicked);
    cancelBtn->OnClick.AddListener(this, &InfoBox::OnCancelBtnClicked);
    closeButton->OnClick.AddListener(this, &InfoBox::OnCloseBtnClicked);
}

void InfoBox::OnBeforeShow(Answer onComplete, const std::any& param) {
    args = RequireParam<Args>(param, "param must be InfoBox.Args");
    ++showings;
    SetIsSmall(args.panelType == PANEL_TYPE::SMALL);
    holdsWhatLiesBeneath = args.HoldsWhatLiesBeneath;
    BaseOfMenu::OnBeforeShow(std::move(onComplete), param);
}

void InfoBox::OnAfterShow(Callback onComplete, const std::any& param) {
    AudioManager::Play(SOUNDS::LIGHT_BOX);
    image->SetActive(!args.Image.IsNull());
    image->SetSprite(args.Image);
    ShowTexts();
    ShowButtons();
    scrollRect->SetVerticalPosition(1);
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

void InfoBox::ShowTexts() {
    if (args.Title.isEmpty()) Log::Warning("Title is null or empty");
    if (args.Message.isEmpty()) Log::Warning("Message is null or empty");
    // The default texts are written into the arguments, so this must come before the labels are
    // filled. An empty title or message is only logged, and the box still shows.
    if (args.OkBtnText.isEmpty()) args.SetOkBtnTextLanguageKey("OKAY_BTN");
    if (args.CancelBtnText.isEmpty()) args.SetCancelBtnTextLanguageKey("CANCEL");

    const auto show = [](Label* label, const QString& text) {
        label->SetMarkup(StringUtils::GetFilteredInput(text, false));
    };
    show(titleText, args.Title);
    show(messageText, args.Message);
    show(okBtnText, args.OkBtnText);
    show(cancelBtnText, args.CancelBtnText);
    SetMessageAlignment(args.messageTextAligment);
}

void InfoBox::ShowButtons() {
    constexpr float sideBySide = 82;
    cancelBtn->SetActive(args.IsCancelBtnEnable);
    closeButton->SetActive(args.IsCloseBtnEnable);
    SetOkBtnColor(int(args.okBtnColor));
    SetCancelBtnColor(int(args.cancelBtnColor));

    // With both buttons, OK stands at 82 and cancel at -82, or the other way round when reversed.
    // Without cancel, OK stands in the middle at 0.
    const float okX = !args.IsCancelBtnEnable ? 0 : args.ReverseButtonPositions ? -sideBySide : sideBySide;
    okBtn->SetPosition({okX, 0});
    cancelBtn->SetPosition({-okX, 0});
}

// The action is a copy, because it may hide the box and so clear the arguments.
void InfoBox::RunAndClose(Callback action) {
    // If the action shows this box again, the count goes from, say, 3 to 4, and going back now
    // would close the new message. An unchanged count means that the answered one is still
    // current. Without an action the box just closes.
    const int answered = showings;
    if (action) Log::Guard(action);
    if (showings == answered) BaseOfMenu::ReturnPreviousMenu();
}

void InfoBox::OnAfterHide(Callback onComplete) {
    // Cleared before the base class gets `onComplete`, so that a showing started from there keeps
    // its own arguments.
    args = {};
    BaseOfMenu::OnAfterHide(std::move(onComplete));
}

}  // namespace tessel
