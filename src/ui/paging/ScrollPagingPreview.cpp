/*
 * Draws one dot for each page of a pager and marks the current one. Both pager events lead to the
 * same update, which rebuilds the dots only when their number differs from the page count, then
 * sets the sprite of every dot.
 */
#include "ui/paging/ScrollPagingPreview.h"

#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Picture.h"

namespace tessel {

void ScrollPagingPreview::OnCreated() {
    itemPool.emplace(itemTemplate, itemParent, 1, 1, true);
    scrollPaging->onPageChanged.AddListener(this, &ScrollPagingPreview::UpdatePreview);
    scrollPaging->onPageCountChanged.AddListener(this, &ScrollPagingPreview::UpdatePreview);
    // Events raised before these listeners were added are lost, so the present state is read once
    // here.
    UpdatePreview(scrollPaging->CurrentPageNumber(), scrollPaging->PageCount());
}

void ScrollPagingPreview::UpdatePreview(int currentPage, int totalPage) {
    if (totalPage != items.size()) MakeDots(totalPage);
    for (int page = 0; page < items.size(); ++page) {
        auto* image = Require(items[page]->findChild<Picture*>(), "The dot's picture");
        // A current page of -1 matches no dot, so all of them show `deselected`.
        image->SetOverrideSprite(page == currentPage ? selected : deselected);
    }
}

void ScrollPagingPreview::MakeDots(int count) {
    items.clear();
    itemPool->ResetObjects();
    for (int page = 0; page < count; ++page) {
        auto* dot = itemPool->GetObject<Button>();
        items.append(dot);
        dot->SetTouchable(isPreviewClickable);
        // A pooled dot may still carry the listener of an earlier use, which would turn the page
        // as well.
        dot->OnClick.RemoveAllListeners();
        dot->OnClick.AddListener(this, [this, page] { scrollPaging->changeCurrentPage(page, false); });
    }
}

}  // namespace tessel
