#include "ui/toggles/ToggleGroupAnim.h"

namespace tessel {

void BaseOfToggleMarker::MoveMarkerTo(const Toggle* toggle) {
    if (!selectionEffect || !toggle) return;
    const float x = Scene::CanvasPosition(toggle).x();
    Scene::SetCanvasPosition(selectionEffect, {x, Scene::CanvasPosition(selectionEffect).y()});
}

void BaseOfToggleMarker::Recolour(int selected) {
    if (updateColor) toggleGroup->PaintToggles(selected, selectedColor, normalColor);
}

void ToggleGroupAnim::OnActivated() {
    OnToggleGroupValueChange(toggleGroup->SelectedIndex());
    toggleGroup->OnValueChangeEvent.AddListener(this, &ToggleGroupAnim::OnToggleGroupValueChange);
}

void ToggleGroupAnim::OnDeactivated() {
    toggleGroup->OnValueChangeEvent.RemoveListeners(this);
}

void ToggleGroupAnim::OnToggleGroupValueChange(int index) {
    if (selectionEffect) {
        if (index == -1) return;
        StartCoroutine(MoveMarkerOnceLaidOut(index));
    }
    Recolour(index);
}

Routine ToggleGroupAnim::MoveMarkerOnceLaidOut(int index) {
    co_await NextFrame();
    Toggle* toggle = toggleGroup->Toggles().value(index);
    if (toggle && updateSelectionWitdh) selectionEffect->setWidth(UIToggleGroupControl::TargetGraphic(toggle)->width());
    MoveMarkerTo(toggle);
}

}  // namespace tessel
