/*
 * Declares a dialog whose texts, colours and actions come from one argument object per showing.
 * The show and hide hooks of the menu base drive it, and the three click handlers share one path
 * that takes the matching action out of the stored arguments.
 */
#pragma once

#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Picture.h"
#include "platform/scene/widgets/ScrollView.h"
#include "ui/dialogs/InfoBoxArgs.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel {

/// The app's one modal message dialog. Only its buttons close it.
class InfoBox : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, titleText);
    SCENE_REF(Label, messageText);
    SCENE_REF(Picture, image);
    SCENE_REF(ScrollView, scrollRect);
    SCENE_REF(Button, okBtn);
    SCENE_REF(Label, okBtnText);
    SCENE_REF(Button, cancelBtn);
    SCENE_REF(Label, cancelBtnText);
    SCENE_REF(Button, closeButton);

    SCENE_STATE(bool, isSmall, SetIsSmall, false);
    SCENE_STATE(int, okBtnColor, SetOkBtnColor, 0);
    SCENE_STATE(int, cancelBtnColor, SetCancelBtnColor, 0);
    SCENE_STATE(int, messageAlignment, SetMessageAlignment, Qt::AlignHCenter);

public:
    using Args = InfoBoxArgs;
    using BTN_COLORS = Args::BTN_COLORS;
    using PANEL_TYPE = Args::PANEL_TYPE;

    bool IsShow() const { return IsActiveSelf(); }
    // Overrides the base's way back with nothing, so a back request that arrives through this call
    // leaves the dialog open and runs none of its actions.
    void ReturnPreviousMenu() override {}

protected:
    void OnCreated() override;
    void OnBeforeShow(Answer onComplete, const std::any& param) override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnAfterHide(Callback onComplete) override;

private:
    void ShowTexts();
    void ShowButtons();
    void OnOkBtnClicked() { RunAndClose(args.OkBtnClickAction); }
    void OnCancelBtnClicked() { RunAndClose(args.CancelBtnClickAction); }
    void OnCloseBtnClicked() { RunAndClose(args.CloseBtnClickAction); }
    // Takes the action by value: it stays alive in the call even if running it leads to `args`
    // being replaced.
    void RunAndClose(Callback action);

    // The click handlers read their actions from here at the moment of the click.
    Args args;
    /// Counts showings, to tell the box that an action opened from the one that was answered.
    int showings = 0;
};

}  // namespace tessel
