/*
 * Merges the account's buddies and the friend requests into one sorted list and decides what the
 * screen shows around it. Many events lead to UpdateState, which picks the screen state, has
 * UpdateAndSortItems rebuild sortedItemList when there is something to list, and then refreshes
 * the info panel and the buttons. The scroll view gets only a count and calls Reload to bind a row
 * to an index. Edit mode keeps its selection as ids, because rows are reused for other entries.
 * Hub and settings listeners last from OnShow to OnHide.
 */
#include "social/buddies/BuddyListMenu.h"

#include <QQuickWindow>

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "app/settings/UserAppSettings.h"
#include "app/toasts/InGameNotification.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "net/facebook/FBBridgeResponses.h"
#include "net/facebook/FacebookAuthenticator.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/buddies/BuddyRequests.h"
#include "protocol/buddies/BuddyVariableUtils.h"
#include "protocol/chat/BuddyChatMessages.h"
#include "protocol/invitations/InvitationMessages.h"
#include "protocol/notifications/BuddyMessageNotifications.h"
#include "protocol/notifications/FriendRequestNotifications.h"
#include "protocol/notifications/SetNotificationsViewModel.h"
#include "protocol/settings/FeatureSettings.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "rewards/reward_claim/RewardClaimMenu.h"
#include "social/account_linking/AccountLinkingArgs.h"
#include "social/mini_profile/ProfileBuddyHelper.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {

namespace {

// Facebook's scope for reading which of a user's friends also use the app.
constexpr char friendsPermission[] = "user_friends";
// This key and the next two are the reasons for refusing, in the order
// OnCollectSendChipsToAllBtnClicked checks them.
constexpr char deactivatedKey[] = "SOCIALIZING.BUDDY_LIST_NOT_AVAILABLE_SEND_GIFT_DEACTIVATED";
constexpr char gameInfoKey[] = "SOCIALIZING.BUDDY_LIST_NOT_AVAILABLE_SEND_GIFT_GAME_INFO";
constexpr char emptyKey[] = "SOCIALIZING.BUDDY_LIST_NOT_AVAILABLE_SEND_GIFT_EMPTY";
constexpr char sentEveryoneKey[] = "SOCIALIZING.SENT_GIFT_EVERYONE";

using Request = std::shared_ptr<BuddyRequestViewModel>;
using Buddy = std::shared_ptr<TesselBuddy>;

// A borrowed pointer, which callers test for null before use.
SetNotificationsViewModel* Notifications() {
    return GameManager::Notifications().get();
}

// Returned by value, so a caller loops over its own copy. It is empty when there are no
// notifications.
std::vector<Request> Requests() {
    SetNotificationsViewModel* notifications = Notifications();
    return notifications ? notifications->FriendRequest().Requests() : std::vector<Request>{};
}

bool IsNewBuddy(int dbId) {
    return Notifications() && Notifications()->FriendRequest().IsNewBuddy(dbId);
}

// Reduces the difference to its sign rather than casting it: 30 days are 2,592,000,000
// milliseconds, which no longer fits a 32-bit int and could turn the order around.
int Sign(qint64 value) {
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

/// The later date first.
int Later(const QDateTime& a, const QDateTime& b) {
    // With a at 1000 and b at 3000 the difference is 2000, so the result is 1 and b goes first.
    return Sign(b.toMSecsSinceEpoch() - a.toMSecsSinceEpoch());
}

const SendChipSettingsViewModel& SendChipSettings() {
    return GameManager::OnlineGameSettings()->SendChipSettings();
}

}  // namespace

// A negative result puts a first. Requests lead, newest first, then new buddies by when they were
// last seen. The others are ordered by being online, having a message thread, unread messages and
// the last message date, and without threads by when they were last seen. Each test is reached
// only if the ones before it found no difference, so their order is the ranking itself.
int BuddyListMenu::Compare(const Entry& a, const Entry& b) {
    const Request* requestA = std::get_if<Request>(&a);
    const Request* requestB = std::get_if<Request>(&b);
    if (requestA && requestB) return Later((*requestA)->sentDate, (*requestB)->sentDate);
    if (requestA || requestB) return requestA ? -1 : 1;

    const TesselBuddy& one = *std::get<Buddy>(a);
    const TesselBuddy& other = *std::get<Buddy>(b);
    const bool isNewOne = IsNewBuddy(one.DbId());
    const bool isNewOther = IsNewBuddy(other.DbId());
    if (isNewOne && isNewOther) return Later(one.LastSeenUtc(), other.LastSeenUtc());
    if (isNewOne != isNewOther) return isNewOne ? -1 : 1;
    if (one.IsOnline() != other.IsOnline()) return one.IsOnline() ? -1 : 1;

    const auto* messages = Notifications() ? &Notifications()->BuddyMessage() : nullptr;
    const auto threadOne = messages ? messages->GetMessageDataByDbId(one.DbId()) : nullptr;
    const auto threadOther = messages ? messages->GetMessageDataByDbId(other.DbId()) : nullptr;
    // Unread state and message date are compared only when both have a thread. A buddy with a
    // thread, even a fully read one, goes before one without.
    if (threadOne && threadOther) {
        if (threadOne->HasUnreadMessage() != threadOther->HasUnreadMessage()) {
            return threadOne->HasUnreadMessage() ? -1 : 1;
        }
        return Later(threadOne->LastMessageDate(), threadOther->LastMessageDate());
    }
    if (threadOne || threadOther) return threadOne ? -1 : 1;
    return Later(one.LastSeenUtc(), other.LastSeenUtc());
}

// Gives the areas taken up by the visible rows and by the strip above the list, in canvas
// coordinates.
QList<QRectF> BuddyListMenu::RowsAndControls() const {
    QList<QRectF> shown;
    for (const BuddyListItem* row : infinityScrollView->VisibleRows<BuddyListItem>()) {
        if (Scene::IsActiveInScene(row)) shown.append(Scene::CanvasBounds(row));
    }
    const QRectF list = Scene::CanvasBounds(infinityScrollView);
    // The canvas has its origin in the middle, so its upper edge is at half the height: 500 for a
    // canvas 1000 high.
    const double top = Stage::Current().CanvasSize().y() / 2;
    // The canvas counts upwards, so the list's upper edge is its bottom.
    shown.append(QRectF(QPointF(list.left(), list.bottom()), QPointF(list.right(), top)));
    return shown;
}

void BuddyListMenu::OnCreated() {
    editBtn->OnClick.AddListener(this, &BuddyListMenu::OpenEditPanel);
    closeEditBtn->OnClick.AddListener(this, &BuddyListMenu::CloseEditPanel);
    filterBtn->OnClick.AddListener(this, &BuddyListMenu::OnFilterBtnClicked);
    deleteBtn->OnClick.AddListener(this, &BuddyListMenu::OnDeleteBtnClicked);
    refreshBtn->OnClick.AddListener(this, &BuddyListMenu::OnRefreshBtnClicked);
    giveFBPermissionBtn->OnClick.AddListener(this, &BuddyListMenu::OnGiveFBPermissionBtnClicked);
    activatePrivateMessagesBtn->OnClick.AddListener(this, &BuddyListMenu::OnActivatePrivateMessages);
    activateSettingBtn->OnClick.AddListener(this, &BuddyListMenu::OnActivateSettingBtnClicked);
    linkFacebookBtn->OnClick.AddListener(this, &BuddyListMenu::OnLinkFacebookBtnClicked);
    linkAccountBtn->OnClick.AddListener(this, &BuddyListMenu::OnLinkAccountBtnClicked);
    removeFilterBtn->OnClick.AddListener(this, &BuddyListMenu::RemoveFilterAndSearch);
    onCollectSendChipsToAllBtn->OnClick.AddListener(this, &BuddyListMenu::OnCollectSendChipsToAllBtnClicked);
    searchBuddy->OnSearchTextChanged.AddListener(this, &BuddyListMenu::OnSearchTextChanged);
    // This button is optional in the scene, unlike the others here, which are used without a test.
    if (inviteFriendsBtn) inviteFriendsBtn->OnClick.AddListener(this, &BuddyListMenu::OnInviteFriendsBtnClicked);
}

void BuddyListMenu::OnShow() {
    BaseNotificationMenu::OnShow();
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnBuddyAdd, this, &BuddyListMenu::OnBuddyAdded);
    listening.Add(hub.OnBuddyRemove, this, &BuddyListMenu::OnBuddyRemoved);
    listening.Add(hub.OnBuddyVariablesUpdate, this, &BuddyListMenu::OnBuddyVariablesUpdate);
    listening.Add(hub.OnBuddyListInit, this, &BuddyListMenu::UpdateState);
    listening.Add(hub.OnSetNotifications, this, &BuddyListMenu::UpdateState);
    listening.Add(hub.OnAddFriendNotification, this, &BuddyListMenu::OnFriendRequest);
    listening.Add(hub.OnSetBuddyRequestResult, this, &BuddyListMenu::OnFriendRequestAnswer);
    listening.Add(hub.OnReadBuddyMessages, this, &BuddyListMenu::OnMessagesRead);
    listening.Add(hub.OnBuddyMessage, this, &BuddyListMenu::UpdateAndSortItems);
    listening.Add(hub.OnUserVariablesUpdate, this, &BuddyListMenu::OnUserVariablesUpdate);
    listening.Add(hub.OnBlockUnblockUser, this, &BuddyListMenu::UpdateAndSortItems);
    listening.Add(hub.OnBuddyOnlineStateChanged, this, &BuddyListMenu::OnBuddyOnlineStateChanged);
    UserAppSettings& settings = GameManager::UserAppSettings();
    listening.Add(settings.OnChange(USER_APP_SETTINGS::showFriendRequests), this, &BuddyListMenu::UpdateState);
    listening.Add(settings.OnChange(USER_APP_SETTINGS::showMessages), this, &BuddyListMenu::UpdateState);
    // Has to be reset before UpdateState, so that the first fill after opening scrolls back to the
    // start. If the list is still loading, the flag stays false until the first fill that does
    // happen.
    isScrollRestartedOnStart = false;
    UpdateState();
    // Looks through sortedItemList, so it runs after UpdateState.
    UpdateCollectSendChipsToAllBtn();
    // Attached before the reset below, because that event is what brings lastChosenBuddySource
    // back to 0 and updates the list.
    buddiesFilter->OnFilterChangeEvent.AddListener(this, &BuddyListMenu::OnFilterChange);
    buddiesFilter->OnFilterChange(0);
    // OnFilterChange closes the popover only when the choice changes, so it is closed explicitly
    // here.
    buddiesFilter->Hide();
}

void BuddyListMenu::OnHide() {
    if (GameManager::IsApplicationQuit()) return;
    // Lets the next opening ask for the permissions again, even if an answer to the last question
    // never came.
    checkPermissionInProgress = false;
    listening.Clear();
    SetNotificationsViewModel* notifications = Notifications();
    // New buddies count as seen once a row has shown them, and the server is told when the menu
    // closes rather than row by row. They keep their NEW badge and their place at the top while
    // the menu is open.
    if (notifications && !notifications->FriendRequest().NewBuddyDbIds().empty() && !seenNewBuddy.empty()) {
        ClearNewBuddyRequest({seenNewBuddy.begin(), seenNewBuddy.end()}).Send();
        seenNewBuddy.clear();
    }
    buddiesFilter->OnFilterChangeEvent.RemoveListeners(this);
}

bool BuddyListMenu::HasAnyEntry() const {
    return !GameManager::Account()->Buddies().empty() || !Requests().empty();
}

void BuddyListMenu::UpdateState() {
    const auto account = GameManager::Account();
    // Missing notifications count as still loading, since without them neither requests nor badges
    // can be shown.
    const bool isLoaded =
        AccountViewModel::IsBuddiesInitialized() && Notifications() && Notifications()->IsNotificationsLoaded();
    // The tests go from the most blocking state down. Without a linked platform even a loaded list
    // gives LINK_ACCOUNT, and NO_BUDDY remains when loading is done and there is neither a buddy
    // nor a request.
    UI_STATES state = UI_STATES::NO_BUDDY;
    if (!account->IsLinkedAnySocialPlatform()) {
        state = UI_STATES::LINK_ACCOUNT;
    } else if (!isLoaded) {
        state = UI_STATES::LOADING;
    } else if (HasAnyEntry()) {
        state = UI_STATES::READY;
        // READY is set before the rows are filled, and the state is set once more below, because
        // only the filled list tells whether the filter left anything.
        uiUpdater->SetForceState(state);
        UpdateAndSortItems();
        const bool isNarrowed = lastChosenBuddySource != BUDDY_SOURCES::NONE || !searchBuddy->LastSearch().isEmpty();
        // With 12 buddies and a search that matches none of them, the list is empty and this state
        // applies. An account without buddies does not get it, as no filter is to blame there.
        if (sortedItemList.empty() && !account->Buddies().empty() && isNarrowed) state = UI_STATES::NO_BUDDY_ON_FILTER;
    }
    uiUpdater->SetForceState(state);
    // The order matters: UpdateInfo reads the state set just above, and UpdateEditBtns reads the
    // info state that UpdateInfo sets.
    UpdateInfo();
    Scene::SetActive(bg, state != UI_STATES::READY);
    UpdateEditBtns();
}

// Rebuilds the list from the account and the notifications instead of patching it, so callers need
// not know what changed. The search ignores case and applies to both kinds of entry, while the
// source filter applies to buddies only.
void BuddyListMenu::UpdateAndSortItems() {
    sortedItemList.clear();
    const QString& search = searchBuddy->LastSearch();
    for (const Buddy& buddy : GameManager::Account()->Buddies()) {
        const bool isMatch = search.isEmpty() || buddy->Name().contains(search, Qt::CaseInsensitive);
        if (isMatch && BuddyVariableUtils::IsBuddySourceMatch(*buddy, lastChosenBuddySource)) {
            sortedItemList.emplace_back(buddy);
        }
    }
    if (GameManager::UserAppSettings().BuddyRequest()) {
        for (const Request& request : Requests()) {
            if (search.isEmpty() || request->senderName.contains(search, Qt::CaseInsensitive)) {
                sortedItemList.emplace_back(request);
            }
        }
    }
    // A stable sort keeps entries that compare equal in the order they were added, so they do not
    // swap places at each update.
    std::ranges::stable_sort(sortedItemList, [](const Entry& a, const Entry& b) { return Compare(a, b) < 0; });
    // Only the first fill after opening moves the scroll position. Later updates keep it, so the
    // list does not jump while the player is reading.
    RestartInfinityScroll(!isScrollRestartedOnStart);
    isScrollRestartedOnStart = true;
}

void BuddyListMenu::RestartInfinityScroll(bool restartScroll) {
    // Forgotten before the rows are bound again, as Reload keeps the first offline buddy's button
    // it comes across.
    firstFriendSendChipButton = nullptr;
    infinityScrollView->Setup<BuddyListItem>(
        sortedItemList.size(), [this](int index, BuddyListItem& row) { Reload(index, row); }, restartScroll);
    deleteBtn->SetInteractable(!selectedForDelete.empty());
}

void BuddyListMenu::Reload(int index, BuddyListItem& row) {
    // Skips an index that the current list no longer has.
    if (index < 0 || index >= int(sortedItemList.size())) return;
    if (const Buddy* buddy = std::get_if<Buddy>(&sortedItemList[index])) {
        // Set before SetTesselBuddyArg, which passes it on to the gift component.
        row.tooltipParent = rect;
        row.SetTesselBuddyArg(*buddy);
        if (!firstFriendSendChipButton && !(*buddy)->IsOnline()) firstFriendSendChipButton = row.SendChipButton();
    } else {
        row.SetFriendNotification(std::get<Request>(sortedItemList[index]));
    }
    // Follows the binding, because the row shows its toggle according to the buddy source it was
    // just given.
    row.SetIsToggleSeen(EditEnable());
    if (row.IsNew()) seenNewBuddy.insert(row.DbId());
    // The row may have shown another entry before, so its toggle is set again from the ids. A
    // buddy ticked and then scrolled away is still ticked on return.
    if (EditEnable()) SetItemSelectedStatus(row, selectedForDelete.contains(row.DbId()));
    deleteBtn->SetInteractable(!selectedForDelete.empty());
}

// Shows one hint at most, the first that applies: an account without Facebook is asked to link it
// even in edit mode, and the settings hints wait until the friends permission is granted.
void BuddyListMenu::UpdateInfo() {
    using enum INFO_STATES;
    const auto account = GameManager::Account();
    const UserAppSettings& settings = GameManager::UserAppSettings();
    const std::optional<bool> permission = FacebookAuthenticator::FriendsPermissionGranted();
    INFO_STATES info = NONE;
    const UI_STATES state = State();
    if (state == UI_STATES::LOADING || state == UI_STATES::LINK_ACCOUNT) {
        info = NONE;
    } else if (!account->IsLinkedFacebook()) {
        info = LINK_FACEBOOK;
    } else if (EditEnable()) {
        info = CAN_NOT_REMOVE_FB_BUDDY;
    } else if (AccountViewModel::IsBuddyListFull()) {
        // An unset permission does not equal false, so this branch needs a definite refusal or a
        // missing login. An unknown answer goes on to the fetch below.
        info = BUDDY_LIST_FULL;
    } else if (!FacebookAuthenticator::IsLoggedIn() || permission == false) {
        info = FB_FRIEND_PERMISSION_NOT_GRANTED;
    } else if (permission == true) {
        info = !settings.BuddyRequest()   ? ACTIVATE_BUDDY_REQUEST_SETTINGS
               : !settings.BuddyMessage() ? ACTIVATE_MESSAGES_SETTINGS
                                          : NONE;
    } else if (!checkPermissionInProgress) {
        // Blocks a second fetch while one is running, since UpdateInfo is called often. The panel
        // stays closed meanwhile, and a successful answer runs this method again to choose the
        // hint.
        checkPermissionInProgress = true;
        FacebookAuthenticator::FetchUserPermissions(Guarded(this, [this](const FBPermissionsResponseView& answer) {
            checkPermissionInProgress = false;
            // After a failure nothing is shown, and the next call of UpdateInfo tries again.
            if (!answer.IsSuccess()) return;
            UpdateEditBtns();
            UpdateInfo();
        }));
    }
    infoUpdater->SetForceState(info);
    SetIsOpenInfo(info != NONE);
}

void BuddyListMenu::UpdateEditBtns() {
    const UI_STATES state = State();
    // Editing and the filter stay available when the filter hides everything, so that the player
    // can change the filter from there.
    const bool isFilteredOut = state == UI_STATES::NO_BUDDY_ON_FILTER && HasAnyEntry();
    const bool isListed = state == UI_STATES::NO_BUDDY || state == UI_STATES::READY;
    editBtn->SetActive(isListed || isFilteredOut);
    filterBtn->SetActive(state == UI_STATES::READY || isFilteredOut);
    const bool isLinkedFacebook = GameManager::Account()->IsLinkedFacebook();
    refreshBtn->SetActive(isListed && isLinkedFacebook);
    // One press of refresh sets isRefreshUsed and disables the button. OnHide does not clear the
    // flag, so opening the menu again does not enable it.
    refreshBtn->SetInteractable(!isRefreshUsed && FacebookAuthenticator::FriendsPermissionGranted() == true &&
                                InfoState() != INFO_STATES::BUDDY_LIST_FULL);
}

void BuddyListMenu::SetEditEnable(bool value) {
    BaseNotificationMenu::SetEditEnable(value);
    // Opening and closing the edit mode both start from an empty selection, so ticks from an
    // earlier round cannot reach a delete request.
    selectedForDelete.clear();
    for (BuddyListItem* row : infinityScrollView->VisibleRows<BuddyListItem>()) {
        if (!row) continue;
        row->SetIsToggleSeen(value);
        if (value) SetItemSelectedStatus(*row, false);
    }
    deleteBtn->SetInteractable(false);
    // The hint depends on the edit mode, so it is chosen again after the base class has stored the
    // new value.
    UpdateInfo();
}

void BuddyListMenu::SetItemSelectedStatus(BuddyListItem& row, bool status) {
    Toggle* toggle = row.ToggleComp();
    if (!toggle) return;
    // Removes the listener for the row's previous entry first. Otherwise one tick would also
    // change the selection of a buddy the row showed earlier.
    toggle->OnValueChanged.RemoveListeners(this);
    toggle->SetIsOnWithoutNotify(status);
    // The id is copied into the listener rather than read from the row later, when it may show
    // someone else.
    const int dbId = row.DbId();
    toggle->OnValueChanged.AddListener(this, [this, dbId](bool isOn) {
        isOn ? void(selectedForDelete.insert(dbId)) : void(selectedForDelete.erase(dbId));
        deleteBtn->SetInteractable(!selectedForDelete.empty());
    });
}

void BuddyListMenu::OnDeleteBtnClicked() {
    if (selectedForDelete.empty()) return;
    ProfileBuddyHelper::RemoveBuddyInfo(Guarded(this, [this] {
        // The ids are read when the callback runs, so a buddy that OnBuddyRemoved has dropped from
        // the selection meanwhile is not sent. The request is built before the selection is
        // cleared.
        RemoveBuddyRequest({selectedForDelete.begin(), selectedForDelete.end()}).Send();
        selectedForDelete.clear();
        CloseEditPanel();
    }));
}

void BuddyListMenu::OpenEditPanel() {
    SetEditEnable(true);
    if (editPanelAnimator) editPanelAnimator->SetTrigger(editPanelOpenStr);
}

void BuddyListMenu::CloseEditPanel() {
    SetEditEnable(false);
    if (editPanelAnimator) editPanelAnimator->SetTrigger(editPanelCloseStr);
    buddiesFilter->Hide();
}

// The filter change already updates the list, but with the search text still in place. The last
// call shows it with both gone.
void BuddyListMenu::RemoveFilterAndSearch() {
    buddiesFilter->OnFilterChange(0);
    searchBuddy->DeleteSearchText(false);
    UpdateState();
}

void BuddyListMenu::OnFilterChange(int filter) {
    lastChosenBuddySource = BUDDY_SOURCES(filter);
    // A full state update and not just a new sort, since another filter can empty the list or fill
    // it again.
    UpdateState();
}

void BuddyListMenu::OnRefreshBtnClicked() {
    isRefreshUsed = true;
    UpdateEditBtns();
    RefreshBuddiesRequest().Send();
}

void BuddyListMenu::OnGiveFBPermissionBtnClicked() {
    const QStringList scopes{friendsPermission};
    FacebookAuthenticator::GetNewPermissions(
        GameManager::Account()->LinkedFacebookId(), scopes,
        Guarded(this, [this, scopes](const FBPermissionsResponseView& answer) {
            // A refusal, or a grant of only some scopes, changes nothing, so the hint stays and
            // the player can try again.
            if (!answer.IsSuccess() || !answer.IsAllPermissionGranted(scopes)) return;
            UpdateEditBtns();
            UpdateInfo();
            // The token is read after the grant, not when the button is pressed.
            FBFriendPermissionGrantedRequest(FacebookAuthenticator::AccessTokenAsString()).Send();
        }));
}

// Needs no update of its own: OnShow listens to this setting, and its change runs UpdateState. The
// same holds for the friend request setting below.
void BuddyListMenu::OnActivatePrivateMessages() {
    GameManager::UserAppSettings().SetAppSettings(USER_APP_SETTINGS::showMessages, true, true, "none");
}

void BuddyListMenu::OnActivateSettingBtnClicked() {
    GameManager::UserAppSettings().SetAppSettings(USER_APP_SETTINGS::showFriendRequests, true, true, "none");
}

void BuddyListMenu::OnLinkFacebookBtnClicked() {
    MenuManager::NavigateTo(Menus::AccountLinking, AccountLinkingArgs{{LOGIN_TYPES::GOOGLE, LOGIN_TYPES::APPLE}});
}

void BuddyListMenu::OnInviteFriendsBtnClicked() {
    if (!invitationMenu) {
        // The invitation screen has no place among the app's screens: it opens over the one that hosts this list.
        QQuickItem* host = parentItem();
        while (host && !qobject_cast<BaseOfMenu*>(host)) host = host->parentItem();
        QQuickItem* layer = host && host->parentItem() ? host->parentItem() : window()->contentItem();
        invitationMenu = Instantiate<BaseOfMenu>("Prefabs/Social/FBInvitation", layer, false);
    }
    // The screen is created once and kept, so it is raised above its siblings at each opening.
    invitationMenu->SetAsLastSibling();
    invitationMenu->Show([](bool) {});
}

void BuddyListMenu::OnLinkAccountBtnClicked() {
    MenuManager::NavigateTo(Menus::AccountLinking, AccountLinkingArgs{});
}

void BuddyListMenu::UpdateCollectSendChipsToAllBtn() {
    // Starts from false, so both the early return and a loop without a match leave the button off.
    // One buddy who can be sent a gift, or one unclaimed gift, is enough to turn it on.
    SetIsAnySendChipAvailable(false);
    if (!SendChipSettings().SendChipActive() || !GameManager::Account()->SendChipMinGame()) return;
    const auto account = GameManager::Account();
    for (const Entry& entry : sortedItemList) {
        const Buddy* buddy = std::get_if<Buddy>(&entry);
        if (!buddy) continue;
        const bool canSend = account->GetSendChipUserState((*buddy)->DbId()) == int(SEND_CHIP_STATES::AVAILABLE);
        const RewardPtr gift = account->GetGiftReward((*buddy)->DbId());
        if (canSend || (gift && !gift->IsClaimed())) return SetIsAnySendChipAvailable(true);
    }
}

void BuddyListMenu::OnCollectSendChipsToAllBtnClicked() {
    const auto account = GameManager::Account();
    if (!SendChipSettings().SendChipActive()) return InGameNotification::AddWithLocalizationUnique(deactivatedKey);
    if (!account->SendChipMinGame()) {
        // With a minimum of 3 games and 1 completed today, 2 are left. The count chooses the
        // text's key and also fills in its number.
        const int left = SendChipSettings().MinGameCountForSendChip() - account->GamesCompletedToday();
        return InGameNotification::AddWithLocalizationUnique(Localization::CountKey(gameInfoKey, left),
                                                             InGameNotification::defaultSound, {left});
    }
    if (!isAnySendChipAvailable) return InGameNotification::AddWithLocalizationUnique(emptyKey);

    std::vector<ProductItem> items;
    for (const RewardPtr& reward : account->GetUnclaimedRewardsByType(REWARD_CLAIM_TYPES::SEND_CHIP)) {
        items.insert(items.end(), reward->Rewards().begin(), reward->Rewards().end());
        // Marked as claimed here at once, without waiting for an answer from the server.
        reward->SetIsClaimed(true);
    }
    items = ProductItem::ToCollapse(items);
    // With nothing to collect, the notice about the sent gifts comes at once. Otherwise it waits
    // until the player claims on the reward screen.
    if (items.empty()) {
        InGameNotification::AddWithLocalizationUnique(sentEveryoneKey);
    } else {
        auto gifts = std::make_shared<BaseOfRewardResponse>(REWARD_CLAIM_TYPES::SEND_CHIP, items);
        rewards::RewardClaimMenu::Args args(gifts, rewards::COLLECT_UI_TYPES::NONE);
        args.OnClaim = [] { InGameNotification::AddWithLocalizationUnique(sentEveryoneKey); };
        MenuManager::NavigateTo(Menus::RewardClaim, args);
    }
    // Sent in both cases, and without waiting for the claim on the reward screen.
    SendChipRequest(-1).Send();
    UpdateCollectSendChipsToAllBtn();
    RestartInfinityScroll(!isScrollRestartedOnStart);
}

void BuddyListMenu::OnBuddyRemoved(const BuddyAddRemoveViewModel& change) {
    UpdateState();
    if (change.TesselBuddy()) selectedForDelete.erase(change.TesselBuddy()->DbId());
    UpdateCollectSendChipsToAllBtn();
}

void BuddyListMenu::OnBuddyVariablesUpdate(const BuddyVariablesUpdateViewModel& change) {
    const QStringList& changed = change.ChangedVars();
    // Other variables do not rebuild the list, which spares a new sort for each small change. The
    // player's own changes are left out, as the player is not an entry.
    if (!change.IsItMe() && (changed.contains("gameRoomId") || changed.contains("$profilePhoto"))) {
        UpdateAndSortItems();
    }
}

void BuddyListMenu::OnBuddyOnlineStateChanged(const BuddyOnlineStateChangeViewModel& change) {
    // Compare ranks by online state, so the buddy may have to move and not just be redrawn.
    if (!change.IsItMe()) UpdateAndSortItems();
}

void BuddyListMenu::OnFriendRequest(const std::shared_ptr<BuddyRequestViewModel>& request) {
    if (!request->IsUserBlocked()) UpdateState();
}

void BuddyListMenu::OnFriendRequestAnswer(const SetBuddyRequestResultRequest& answer) {
    // A rejected request leaves the list, which is rebuilt. An accepted one keeps its row, shown
    // as in progress.
    if (answer.result == SetBuddyRequestResultRequest::RESULTS::REJECT) return UpdateState();
    for (BuddyListItem* row : infinityScrollView->VisibleRows<BuddyListItem>()) {
        // The two branches have different types, so the result is a temporary shared pointer. The
        // reference keeps it alive to the end of the loop body.
        const auto& request = row ? row->FriendNotification() : nullptr;
        if (request && std::ranges::count(answer.ids, request->Id())) row->InProgressItem();
    }
}

void BuddyListMenu::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    if (update.IsMyChangeOf("buddy_data")) InGameNotification::AddWithLocalizationUnique("SOCIALIZING.BUDDY_UPDATE");
    // Linking decides between LINK_ACCOUNT and the other states, so the whole state is worked out
    // again.
    if (update.IsMyChangeOf("account_linking")) UpdateState();
    // Updates only the button for all gifts. Each active row listens for the same variable and
    // updates its own gift.
    if (update.IsMyChangeOf("scu")) UpdateCollectSendChipsToAllBtn();
}

}  // namespace tessel::social
