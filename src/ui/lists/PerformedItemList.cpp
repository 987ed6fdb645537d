/*
 * Adds rows page by page as the user scrolls. Show makes the decision: called on scrolling, on a
 * change of content size or by Refresh, it starts GetItemCoroutine for the next page or asks the
 * handler to load more. page counts the pages started, and filling keeps a second fill from
 * starting during the first.
 */
#include "ui/lists/PerformedItemList.h"

#include "platform/system/Clock.h"
#include "platform/system/Error.h"

namespace tessel {

void PerformedItemList::OnActivated() {
    ClearArgs();
    scrollRect->OnScrolled.AddListener(this, &PerformedItemList::Show);
}

void PerformedItemList::OnDeactivated() {
    scrollRect->OnScrolled.RemoveListeners(this);
}

void PerformedItemList::OnLateFrame() {
    // Rows that do not fill the view cannot be scrolled, so growing counts as scrolling too.
    const QSizeF size = scrollRect->ContentSize();
    // The exchange stands first so that the new size is stored even while page is 0.
    if (std::exchange(lastContentSize, size) != size && page > 0) Show();
}

IItemListHandler* PerformedItemList::Handler() {
    if (!handler) handler = Scene::FindInParents<IItemListHandler>(this);
    return handler;
}

void PerformedItemList::Show() {
    if (!IsActiveInScene() || !IsComponentEnabled()) return;
    // Handler() also fills the handler member, which the lines below and GetItemCoroutine use
    // directly.
    if (!Handler()) throw Error("Handler is not take from same object or not setted");
    if (filling || (page > 0 && !IsPastThreshold())) return;
    // With 10 items a page and page at 2, 20 items lead to LoadItem and leave page alone, while 21
    // start page 3, which adds just index 20.
    if (handler->ItemCount() <= page * pageItemCount) return handler->LoadItem();
    ++page;
    filling = StartCoroutine(GetItemCoroutine());
}

bool PerformedItemList::IsPastThreshold() const {
    switch (moveWay) {
        case MOVE_WAY::TOP_TO_BOTTOM: return scrollRect->VerticalPosition() < refreshTreshold.y();
        case MOVE_WAY::BOTTOM_TO_TOP: return scrollRect->VerticalPosition() > refreshTreshold.y();
        case MOVE_WAY::LEFT_TO_RIGHT: return scrollRect->HorizontalPosition() > refreshTreshold.x();
        case MOVE_WAY::RIGHT_TO_LEFT: return scrollRect->HorizontalPosition() < refreshTreshold.x();
    }
    return false;
}

Routine PerformedItemList::GetItemCoroutine() {
    const double startedAt = Clock::RealSeconds();
    for (int index = pageItemCount * (page - 1); index < std::min(pageItemCount * page, handler->ItemCount());
         ++index) {
        Add(handler->GetItem(index));
        if (Clock::RealSeconds() - startedAt > addItemCoroutineMaxWaitTime) co_await NextFrame();
    }
}

void PerformedItemList::Refresh() {
    // Rows are not destroyed here. Emptying items lets Add accept a row that the handler returns
    // again and give it its new place.
    ClearArgs();
    Show();
}

void PerformedItemList::Add(QQuickItem* item) {
    if (!item || items.contains(item)) return;
    items.append(item);
    Scene::SetParent(item, contentRectTransform);
    Scene::SetSiblingIndex(item, int(items.size()) - 1);
}

void PerformedItemList::AddRange(const QList<QQuickItem*>& objects) {
    for (QQuickItem* object : objects) Add(object);
}

void PerformedItemList::Remove(QQuickItem* item) {
    Scene::Destroy(item);
    Refresh();
}

void PerformedItemList::Clear() {
    for (QQuickItem* row : contentRectTransform->childItems()) Scene::Destroy(row);
    ClearArgs();
}

void PerformedItemList::ActivateAndShow() {
    // Has to come before Show, which returns at once while the component is disabled.
    SetComponentEnabled(true);
    Show();
}

void PerformedItemList::DeactivateAndClear() {
    SetComponentEnabled(false);
    Clear();
}

void PerformedItemList::ClearArgs() {
    // Stopped first, so that an earlier fill does not go on adding rows to the emptied list.
    filling.Stop();
    page = 0;
    items.clear();
    lastContentSize = {};
}

}  // namespace tessel
