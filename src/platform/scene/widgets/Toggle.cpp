/*
 * Switches toggles and keeps their set in step: a toggle that goes on has its set switch the
 * others off before it announces itself.
 */
#include "platform/scene/widgets/Toggle.h"

namespace tessel {

Toggle* ToggleSet::ActiveToggle() const {
    const auto found = std::ranges::find_if(toggles, [](const Toggle* toggle) { return toggle && toggle->IsOn(); });
    return found != toggles.end() ? found->data() : nullptr;
}

void ToggleSet::SetAllTogglesOff(bool notify) {
    SwitchOffAllBut(nullptr, notify);
}

void ToggleSet::SwitchOffAllBut(const Toggle* kept, bool notify) {
    // Walks a copy, since handlers run by the switching may change the set's list.
    for (Toggle* toggle : QList(toggles)) {
        if (toggle && toggle != kept) notify ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false);
    }
}

void Toggle::SetGroup(ToggleSet* set) {
    if (group) group->toggles.removeAll(this);
    group = set;
    if (group) group->toggles.append(this);
}

void Toggle::OnClicked() {
    const bool mustStayOn = isOn && group && !group->allowSwitchOff;
    if (!mustStayOn) SetIsOn(!isOn);
}

void Toggle::Set(bool on, bool notify) {
    // The state is stored before anyone is told, and a repeated state ends here.
    if (std::exchange(isOn, on) == on) return;
    if (on && group) group->SwitchOffAllBut(this, notify);
    Q_EMIT isOnChanged();
    if (notify) OnValueChanged.Execute(on);
}

}  // namespace tessel
