#include "ui/toggles/PageToggle.h"

#include <QScopedValueRollback>

namespace tessel {

void PageToggle::OnActivated() {
    listening.Add(toggleGroup->OnValueChangeEvent, this, &PageToggle::OnToggleValueChanged);
    listening.Add(scrollPaging->onPageChanged, this, &PageToggle::OnScrollPageChanged);
}

void PageToggle::OnToggleValueChanged(int index) {
    if (isRelaying) return;
    const QScopedValueRollback relaying(isRelaying, true);
    scrollPaging->changeCurrentPage(index, false);
    UpdateUI();
}

void PageToggle::OnScrollPageChanged(int currentPage, int) {
    if (isRelaying) return;
    const QScopedValueRollback relaying(isRelaying, true);
    toggleGroup->SetSelectedIndex(currentPage);
    UpdateUI();
}

void PageToggle::UpdateUI() {
    MoveMarkerTo(toggleGroup->SelectedToggle());
    Recolour(toggleGroup->SelectedIndex());
}

}  // namespace tessel
