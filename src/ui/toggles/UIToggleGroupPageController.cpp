#include "ui/toggles/UIToggleGroupPageController.h"

namespace tessel {

void BaseOfTogglePage::Show() {
    SetActive(true);
    OnShow();
}

void BaseOfTogglePage::Hide() {
    if (!IsActiveSelf()) return;
    SetActive(false);
    OnHide();
}

void UIToggleGroupPageController::OnCreated() {
    toggleGroupControl->OnValueChangeEvent.AddListener(this, &UIToggleGroupPageController::OnValueChange);
}

void UIToggleGroupPageController::OnValueChange(int currentPage) {
    BaseOfTogglePage* chosen = pages.value(currentPage);
    for (BaseOfTogglePage* page : pages) {
        if (page != chosen) page->Hide();
    }
    if (chosen) chosen->Show();
}

}  // namespace tessel
