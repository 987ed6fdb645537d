#include "ui/toggles/ToggleLooks.h"

namespace tessel {

void UISpriteToggle::OnActivated() {
    OnValueChange(toggle->IsOn());
    toggle->OnValueChanged.AddListener(this, &UISpriteToggle::OnValueChange);
}

void ToggleDynamicIconHolder::OnCreated() {
    toggle->OnValueChanged.AddListener(this, &ToggleDynamicIconHolder::OnValueChange);
}

void ToggleDynamicIconHolder::OnValueChange(bool isOn) {
    Scene::SetCanvasPosition(icon, Scene::CanvasPosition(isOn ? onPosition : offPosition));
}

}  // namespace tessel
