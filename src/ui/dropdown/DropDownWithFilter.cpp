/*
 * Adds panel switching to the drop-down: the selection event leads to the change handler, which
 * sends the old panel out and brings the new one in. Two indexes are kept apart: `value` filters
 * out repeated events, while `currentIndex` moves only to an option that has an animator.
 */
#include "ui/dropdown/DropDownWithFilter.h"

#include "app/audio/AudioManager.h"
#include "ui/animation/AnimationHelper.h"

namespace tessel {

void DropDownWithFilter::OnCreated() {
    UIDropDown::OnCreated();
    OnValueChangeEvent.AddListener(this, [this](int index, const ItemArgs&) {
        // `value` starts at 0, so a first event for option 0 makes no sound and moves no panel.
        if (std::exchange(value, index) != index) OnGameSelectorChange(index);
    });
}

void DropDownWithFilter::OnActivated() {
    UIDropDown::OnActivated();
    // The bound check keeps the selection from throwing while the list has too few entries.
    if (isAutoOpen && currentIndex < Items().size()) SetCurrentIndex(currentIndex);
}

void DropDownWithFilter::SetCurrentIndex(int index) {
    if (index != SelectedIndex()) SetSelectedIndex(index);
}

void DropDownWithFilter::OnGameSelectorChange(int id) {
    AudioManager::Play(SOUNDS::BUTTON_CLICK);
    ClipAnimator* entering = animators.value(id);
    // An option without an animator leaves the present panel up.
    if (!entering) return;

    ClipAnimator* leaving = animators.value(std::exchange(currentIndex, id));
    if (leaving && leaving != entering) DismissPanel(leaving);
    Scene::SetActive(AnimatorHelper::ObjectOf(entering), true);
    entering->SetTrigger(enterTrigger);
}

void DropDownWithFilter::DismissPanel(ClipAnimator* leaving) {
    QQuickItem* panel = AnimatorHelper::ObjectOf(leaving);
    // A panel that cannot animate would keep the controls locked.
    if (!leaving->IsActiveInScene()) return Scene::SetActive(panel, false);

    SetItemsInteractable(false);
    leaving->SetTrigger(leaveTrigger);
    const auto finish = [this, leaving, panel](bool) {
        // The option can change again while the panel leaves. If it is back on this one by then,
        // the panel stays active.
        Scene::SetActive(panel, leaving == animators.value(currentIndex));
        SetItemsInteractable(true);
    };
    StartCoroutine(AnimatorHelper::OnCompleteAnimation(leaving, finish, leaveAnimState));
}

void DropDownWithFilter::SetItemsInteractable(bool interactable) {
    for (SceneNode* item : lobbyChangeItems) item->SetInteractable(interactable);
}

}  // namespace tessel
