/*
 * Lists the support entries and redraws when the news feed changes while the tab is shown. The
 * list asks GetItem for rows, which are kept by entry id until the tab hides.
 */
#include "social/support/SupportTab.h"

#include "net/SFSObserver.h"
#include "platform/scene/Templates.h"

namespace tessel::social {

void SupportTab::OnShow() {
    listening.Add(SFSObserver::Instance().OnAddNewsFeed, this, &SupportTab::UpdateUI);
    listening.Add(SFSObserver::Instance().OnSetNotifications, this, &SupportTab::UpdateUI);
    performedItemList->ScrollRect()->SetOffset({});
    NewsFeeds::Sort();
    UpdateUI();
}

void SupportTab::OnHide() {
    listening.Clear();
    performedItemList->Clear();
    items.clear();
}

void SupportTab::UpdateUI() {
    // Asked before the count, since a feed not yet loaded would otherwise look empty.
    if (!NewsFeeds::AreLoaded()) return uiUpdater->SetState(UI_STATES::LOADING);
    if (ItemCount() == 0) return uiUpdater->SetState(UI_STATES::EMPTY);
    uiUpdater->SetState(UI_STATES::READY);
    performedItemList->Refresh();
}

QQuickItem* SupportTab::GetItem(int index) {
    const NewsEntry entry = NewsFeedByPlace().at(index);
    QPointer<SupportListItem>& row = items[entry->Id()];
    // A row is filled only on creation, so a refresh does not collapse an expanded one. The
    // pointer is null for a new id or a destroyed row.
    if (!row) {
        row = Instantiate<SupportListItem>(rowTemplate, performedItemList->Content());
        row->OnMoreDetails.AddListener(this, &SupportTab::OnMoreDetailsHandler);
        row->SetNewsFeed(entry);
    }
    return row;
}

void SupportTab::OnMoreDetailsHandler(const SupportListItem* expanded) {
    for (SupportListItem* row : items) {
        if (row && row != expanded && row->isDetailedItem) row->OnCollapseBtnClicked();
    }
}

}  // namespace tessel::social
