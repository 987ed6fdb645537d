/*
 * The pager's page changes are turned into enabling and disabling of pages, with a hook call for
 * each. Pages are matched to the pager by their index in the list, and a page's enabled state
 * doubles as the record of whether it has been shown.
 */
#include "ui/paging/PageController.h"

#include "platform/system/Error.h"

namespace tessel {

void BaseOfPage::Show() {
    SetComponentEnabled(true);
    OnShow();
}

void BaseOfPage::Hide() {
    SetComponentEnabled(false);
    OnHide();
}

void BaseOfPage::ReturnPreviousPage() {
    if (controller) controller->GetScrollPaging()->changeCurrentPage(0, false);
}

void PageController::OnCreated() {
    for (BaseOfPage* page : pages) {
        page->controller = this;
        page->SetActive(true);
    }
}

void PageController::OnActivated() {
    scrollPaging->onPageChanged.AddListener(this, &PageController::OnPageChanged);
}

void PageController::OnDeactivated() {
    scrollPaging->onPageChanged.RemoveListeners(this);
    // Index -1 matches no page, so whichever page is enabled gets hidden and its hook called.
    OnPageChanged(-1, 0);
}

void PageController::OnPageChanged(int currentPage, int) {
    BaseOfPage* current = pages.value(currentPage);
    // Old pages are hidden before the new one is shown, and the enabled checks keep a repeated
    // notice from calling a hook twice.
    for (BaseOfPage* page : pages) {
        if (page != current && page->IsComponentEnabled()) page->Hide();
    }
    if (current && !current->IsComponentEnabled()) current->Show();
}

void PageController::ReturnPreviousPage() {
    if (BaseOfPage* current = pages.value(scrollPaging->CurrentPageNumber())) current->ReturnPreviousPage();
}

void PageController::SwapPages(int index1, int index2, bool updatePageSiblingIndex) {
    // `value` gives null outside the range instead of asserting, and both checks come before the
    // swap, so a throw leaves the order untouched.
    if (!pages.value(index1)) throw Error("index1 is out of range : " + QString::number(index1));
    if (!pages.value(index2)) throw Error("index2  is out of range : " + QString::number(index2));
    pages.swapItemsAt(index1, index2);
    if (!updatePageSiblingIndex) return;
    for (int index = 0; index < pages.size(); ++index) Scene::SetSiblingIndex(pages[index], index);
}

}  // namespace tessel
