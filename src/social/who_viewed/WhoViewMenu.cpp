/*
 * Shows who looked at the player's profile, page by page, or the reason why there is nothing to
 * show. UpdateState picks the one state that fits the account, the settings and the notification
 * store, and requests a page when the data is not loaded yet. OnViewersPage handles the answer and
 * shows the list, which takes its rows from ItemCount and GetItem. The rows are kept in `items` by
 * the viewer's id, so that later visits, blocks and deletions find them.
 */
#include "social/who_viewed/WhoViewMenu.h"

#include "app/GameManager.h"
#include "app/settings/UserAppSettings.h"
#include "app/toasts/InGameNotification.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "platform/scene/Templates.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/buddies/BuddyRequests.h"
#include "protocol/notifications/SetNotificationsViewModel.h"
#include "protocol/notifications/WhoviewNotifications.h"
#include "social/account_linking/AccountLinkingArgs.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {

namespace {

WhoviewNotifications* Store() {
    const auto notifications = GameManager::Notifications();
    return notifications ? &notifications->Whoview() : nullptr;
}

}  // namespace

bool WhoViewMenu::IsUsable() {
    return GameManager::Account()->CanUseWhoView();
}

void WhoViewMenu::OnCreated() {
    buyButton->OnClick.AddListener(this, &WhoViewMenu::OnBuyClicked);
    activateSettingBtn->OnClick.AddListener(this, &WhoViewMenu::OnActivateSettingBtnClicked);
    linkAccountBtn->OnClick.AddListener(this, &WhoViewMenu::OnLinkAccountClicked);
    editBtn->OnClick.AddListener(this, [this] { SetEditEnable(true); });
    closeEditBtn->OnClick.AddListener(this, [this] { SetEditEnable(false); });
    deleteBtn->OnClick.AddListener(this, &WhoViewMenu::OnDeleteBtnClicked);
    performedItemList->SetHandler(this);
    // The page asked for is given up, so that the next ask goes out.
    uiUpdater->OnUnanswered.AddListener(this, [this] { SetLoadInProgress(false); });
    retryButton->OnClick.AddListener(this, &WhoViewMenu::UpdateState);
}

void WhoViewMenu::OnShow() {
    items.clear();
    exchangePopover->SetPopover({PRODUCT_TYPES::WHO_VIEW, STORE_PATHS::WHO_VIEW_DISCOVERY_FEATURE});
    BaseNotificationMenu::OnShow();
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(GameManager::UserAppSettings().OnChange(USER_APP_SETTINGS::showProfileViews), this,
                  &WhoViewMenu::UpdateState);
    listening.Add(hub.OnUserVariablesUpdate, this, &WhoViewMenu::OnUserVariablesUpdate);
    listening.Add(hub.OnBlockUnblockUser, this, &WhoViewMenu::OnBlockUnblock);
    listening.Add(hub.OnClearProfileView, this, &WhoViewMenu::OnClearProfileView);
    listening.Add(hub.OnAddProfileView, this, &WhoViewMenu::OnProfileViewed);
    listening.Add(hub.OnGetProfileViewers, this, &WhoViewMenu::OnViewersPage);
    // OnHide does not reset a page still awaited. The flag must be down before UpdateState below,
    // or LoadItem would refuse to ask.
    SetLoadInProgress(false);
    performedItemList->SetActive(true);
    // Data already in the store is treated like a page that has just arrived, without a new
    // request.
    if (Store() && Store()->IsDataLoaded()) {
        OnViewersPage();
    } else {
        UpdateState();
    }
}

void WhoViewMenu::OnHide() {
    if (GameManager::IsApplicationQuit()) return;
    listening.Clear();
    // Views are reported as seen on leaving, and only if some are unseen and the player is
    // entitled to the list.
    if (Store() && Store()->NotSeenCount() > 0 && IsUsable()) WhoViewsSeenRequest().Send();
    performedItemList->DeactivateAndClear();
    items.clear();
}

void WhoViewMenu::SetLoadInProgress(bool value) {
    loadInProgress = value;
    Scene::SetActive(itemListLoading, value);
    // Stops the former wait in either case, so that an old timeout cannot end a newer request.
    pageWait.Stop();
    if (value) pageWait = StartCoroutine(GiveUpThePage());
}

Routine WhoViewMenu::GiveUpThePage() {
    co_await WaitSeconds(UIUpdaterByState::defaultPatienceSeconds);
    // Set directly, since SetLoadInProgress would stop pageWait, which is this very routine.
    loadInProgress = false;
    Scene::SetActive(itemListLoading, false);
    // The first page has the list's own note instead.
    if (State() == UI_STATES::READY) InGameNotification::AddWithLocalizationUnique("WIDGETS.NO_ANSWER");
}

void WhoViewMenu::UpdateState() {
    using enum UI_STATES;
    // Stays when the data is loaded but holds no viewers. The first condition that applies wins:
    // an account that is neither linked nor entitled sees LINK_ACCOUNT, and NEED_VIP only after
    // linking.
    UI_STATES state = NO_VIEW;
    if (!GameManager::Account()->IsLinkedAnySocialPlatform()) {
        state = LINK_ACCOUNT;
    } else if (!IsUsable()) {
        state = NEED_VIP;
    } else if (!GameManager::UserAppSettings().Whoview()) {
        state = ACTIVATE_SETTINGS;
    } else if (!Store() || !Store()->IsDataLoaded()) {
        state = LOADING;
    } else if (!Store()->Datas().empty()) {
        state = READY;
    }
    uiUpdater->SetForceState(state);
    Scene::SetActive(bg, state != READY);
    editBtn->SetActive(state == READY);
    if (state == LOADING) LoadItem();
}

int WhoViewMenu::ItemCount() const {
    const WhoviewNotifications* store = Store();
    return IsUsable() && store && store->IsDataLoaded() ? int(store->Datas().size()) : 0;
}

// Dereferences the store without a check; ItemCount gives 0 when there is none, so indexes below
// that count are the ones to ask for.
QQuickItem* WhoViewMenu::GetItem(int index) {
    const std::vector<Viewer> viewers = Store()->Datas();
    if (index < 0 || index >= int(viewers.size())) return nullptr;
    const Viewer& viewer = viewers[index];
    // Creates an empty entry for a new id, and a destroyed row leaves a null one, so every user of
    // `items` has to check the pointer. An existing row is returned as it is, without being filled
    // again.
    QPointer<WhoViewItem>& row = items[viewer->viewerDbId];
    if (!row) {
        row = Instantiate<WhoViewItem>(itemTemplate, performedItemList->Content());
        row->SetProfileView(viewer);
        row->SetIsToggleSeen(EditEnable());
    }
    return row;
}

void WhoViewMenu::LoadItem() {
    const WhoviewNotifications* store = Store();
    // loadInProgress allows one request at a time, so that the same page is not asked for twice.
    if (!IsUsable() || loadInProgress || !store || !store->NextPageAvaiable()) return;
    SetLoadInProgress(true);
    GetProfileViewersRequest(performedItemList->Page() + 1).Send();
}

void WhoViewMenu::OnViewersPage() {
    // Comes first, because UpdateState may call LoadItem, which does nothing while a page is still
    // marked as awaited.
    SetLoadInProgress(false);
    UpdateState();
    performedItemList->Show();
}

void WhoViewMenu::OnProfileViewed(const Viewer& view) {
    if (view->IsUserBlocked()) return;
    UpdateState();
    // Only a row that exists is changed: one showing 4 visits goes to 5 and is marked as new. A
    // viewer without a row gets one through GetItem.
    if (const auto row = items.find(view->viewerDbId); row != items.end() && row->second) {
        row->second->SetCount(row->second->Count() + 1);
        row->second->SetLastSeen(view->ViewDateAsDateTime());
        row->second->SetIsNew(true);
    }
    performedItemList->Refresh();
}

void WhoViewMenu::RemoveItem(int dbId) {
    // A player who was blocked or cleared may have no row yet.
    if (const auto entry = items.find(dbId); entry != items.end()) {
        if (entry->second) performedItemList->Remove(entry->second);
        items.erase(entry);
    }
    UpdateState();
}

// The ids are collected before edit mode ends, since that clears the selection. With 3 of 3 rows
// selected it ends, with 2 of 3 it stays on; without any rows it ends and nothing is sent. The
// rows themselves go when OnClearProfileView is called.
void WhoViewMenu::OnDeleteBtnClicked() {
    std::vector<qint64> ids;
    int rows = 0;
    for (const auto& [dbId, row] : items) {
        if (!row) continue;
        ++rows;
        if (row->IsSelected()) ids.push_back(dbId);
    }
    if (int(ids.size()) == rows) SetEditEnable(false);
    if (!ids.empty()) ClearProfileViewRequest(ids).Send();
}

// Covers the rows that exist now; later ones get the mode in GetItem. Leaving edit mode also drops
// the selection, so the next edit starts with none.
void WhoViewMenu::SetEditEnable(bool value) {
    BaseNotificationMenu::SetEditEnable(value);
    for (const auto& [dbId, row] : items) {
        if (!row) continue;
        row->SetIsToggleSeen(value);
        if (!value) row->SetIsSelected(false);
    }
}

void WhoViewMenu::OnActivateSettingBtnClicked() {
    GameManager::UserAppSettings().SetAppSettings(USER_APP_SETTINGS::showProfileViews, true, true, "none");
}

void WhoViewMenu::OnLinkAccountClicked() {
    MenuManager::NavigateTo(Menus::AccountLinking, AccountLinkingArgs{});
}

void WhoViewMenu::OnBlockUnblock(const BlockUnblockUserRequest& request) {
    if (BlockStatus::IsBlocked(request.status)) RemoveItem(request.dbId);
}

void WhoViewMenu::OnClearProfileView(const ClearProfileViewRequest& request) {
    for (const qint64 dbId : request.dbIds) RemoveItem(int(dbId));
}

void WhoViewMenu::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    // Both variables can change the state: the first may affect the right to use the list, the
    // second decides about LINK_ACCOUNT.
    if (update.IsMyChangeOf("who_view_finish_time") || update.IsMyChangeOf("account_linking")) UpdateState();
}

}  // namespace tessel::social
