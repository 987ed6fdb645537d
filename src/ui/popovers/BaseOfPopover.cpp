/*
 * Opens and closes panels by switching their active state, and lets a group close the others when
 * one opens. OnHide hangs on the deactivation rather than on Hide, so it also runs when a parent
 * goes; `isShowed` pairs it with OnShow.
 */
#include "ui/popovers/BaseOfPopover.h"

#include "app/audio/AudioManager.h"
#include "platform/scene/widgets/Button.h"
#include "platform/system/PerRun.h"

namespace tessel {

void BaseOfPopover::componentComplete() {
    SceneNode::componentComplete();
    for (Button* button : closeButtons) {
        button->clickSound = false;  // Hide plays it.
        button->OnClick.AddListener(this, &BaseOfPopover::Hide);
    }
}

Event<BaseOfPopover*>& BaseOfPopover::OnAnyPopoverShow() {
    static PerRun<Event<BaseOfPopover*>> event;
    return *event;
}

void BaseOfPopover::Show() {
    if (IsActiveSelf()) return;
    SetActive(true);
    if (std::exchange(isShowed, true)) return;
    OnShow();
    OnPopoverShowEvent.Execute(this);
    OnAnyPopoverShow().Execute(this);
}

void BaseOfPopover::Hide() {
    if (!IsActiveSelf()) return;
    AudioManager::Play(SOUNDS::BUTTON_CLICK);
    SetActive(false);
    OnPopoverHideEvent.Execute(this);
}

void BaseOfPopover::OnDeactivated() {
    if (std::exchange(isShowed, false)) OnHide();
    // When a parent was deactivated, this node is still active itself, and Hide keeps it from
    // returning with the parent. After a direct Hide the call returns at once.
    if (AutoHide()) Hide();
}

void PopoverGroup::OnActivated() {
    for (BaseOfPopover* popover : popovers)
        listening.Add(popover->OnPopoverShowEvent, this, &PopoverGroup::HideOtherPopovers);
}

void PopoverGroup::HideOtherPopovers(const BaseOfPopover* sender) {
    for (BaseOfPopover* popover : popovers) {
        // Hide ignores a closed popover, so only one that was open plays the sound and raises its
        // event.
        if (popover != sender) popover->Hide();
    }
}

}  // namespace tessel
