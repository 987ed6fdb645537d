/*
 * Holds an action as JSON text and executes it on a click. Both setters end in SetActionAsJson,
 * which keeps the button's visibility in step with the text.
 */
#include "ui/buttons/ActionButton.h"

#include "net/actions/SFSActions.h"
#include "platform/sfs/SFSObject.h"

namespace tessel {

void ActionButton::OnCreated() {
    button->OnClick.AddListener(this, &ActionButton::OnActionBtnClicked);
    // Passes the scene's own value through the setter, so that a button without an action starts
    // hidden.
    SetActionAsJson(action);
}

void ActionButton::SetActionAsJson(const QString& json) {
    action = json;
    button->SetActive(!action.isEmpty());
}

void ActionButton::SetActionAsSFS(const sfs::SFSObject* object) {
    SetActionAsJson(object ? object->ToJson() : QString());
}

void ActionButton::OnActionBtnClicked() {
    // The action may hide the screen, which then resets this button.
    const Callback additional = AdditionalAction;
    SFSActions::Execute(QString(action));
    if (additional) additional();
}

}  // namespace tessel
