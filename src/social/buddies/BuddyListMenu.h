/*
 * Declares the menu that shows buddies and friend requests together. Both kinds sit in one vector
 * of variants, ordered by one comparison, so a row can stand for either. What is visible as a
 * whole is held by two updaters, one for the list and one for the information line, and is read
 * back from them. Search text and a new buddy both go through UpdateState, while read messages go
 * straight to the scroll list.
 */
#pragma once

#include <set>
#include <variant>

#include "lobby/search/SearchBuddy.h"
#include "platform/scene/widgets/RecyclingList.h"
#include "social/buddies/BuddiesFilter.h"
#include "social/buddies/BuddyListItem.h"
#include "social/socializing/BaseNotificationMenu.h"
#include "ui/highlights/SequenceHighlight.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel {
// The declarations below take these types by reference, so their names are enough here. Code that
// reads their members needs the full headers.
class BuddyAddRemoveViewModel;
class SetBuddyRequestResultRequest;
}  // namespace tessel

namespace tessel::social {

/// The buddies and the friend requests, in one sorted list, with a filter, a search, gifts and an edit mode.
class BuddyListMenu : public BaseNotificationMenu {
    Q_OBJECT
    QML_ELEMENT
    /// By UI_STATES.
    SCENE_REF(UIUpdaterByState, uiUpdater);
    /// By INFO_STATES.
    SCENE_REF(UIUpdaterByState, infoUpdater);
    SCENE_REF(QQuickItem, bg);
    SCENE_REF(Button, editBtn);
    SCENE_REF(Button, closeEditBtn);
    SCENE_REF(Button, filterBtn);
    SCENE_REF(Button, deleteBtn);
    SCENE_REF(Button, refreshBtn);
    SCENE_REF(Button, giveFBPermissionBtn);
    SCENE_REF(Button, activatePrivateMessagesBtn);
    SCENE_REF(Button, activateSettingBtn);
    SCENE_REF(Button, linkFacebookBtn);
    SCENE_REF(Button, linkAccountBtn);
    SCENE_REF(Button, removeFilterBtn);
    SCENE_REF(Button, onCollectSendChipsToAllBtn);
    /// Opens the Facebook invitation screen over the hub.
    SCENE_OPTIONAL(Button, inviteFriendsBtn);
    SCENE_REF(tessel::social::BuddiesFilter, buddiesFilter);
    SCENE_REF(tessel::lobby::SearchBuddy, searchBuddy);
    SCENE_REF(RecyclingList, infinityScrollView);
    SCENE_REF(QQuickItem, rect);
    // Optional nodes may be absent from a scene, so test them before use, unlike the required ones
    // above.
    SCENE_OPTIONAL(tessel::SequenceHighlightStack, tourStack);
    SCENE_OPTIONAL(ClipAnimator, editPanelAnimator);
    SCENE_VALUE(QString, editPanelOpenStr, "PanelOpen");
    SCENE_VALUE(QString, editPanelCloseStr, "PanelClose");
    /// The send-to-all button looks pressable only while someone can take or has a gift.
    SCENE_STATE(bool, isAnySendChipAvailable, SetIsAnySendChipAvailable, false);
    /// The information line above the list is open.
    SCENE_STATE(bool, isOpenInfo, SetIsOpenInfo, false);

public:
    // The numbers are the contract with uiUpdater: State() casts its number straight back, so 3
    // there reads as READY. Renumber them only together with the scene's states.
    NESTED_ENUM(UI_STATES, LOADING = 0, ACTIVATE_SETTINGS = 1, NO_BUDDY = 2, READY = 3, LINK_ACCOUNT = 4,
                NO_BUDDY_ON_FILTER = 5);
    // Tied to infoUpdater in the same way. NONE is 0, so the line has a value even when there is
    // nothing to tell.
    NESTED_ENUM(INFO_STATES, NONE = 0, CAN_NOT_REMOVE_FB_BUDDY = 1, BUDDY_LIST_FULL = 2,
                FB_FRIEND_PERMISSION_NOT_GRANTED = 3, ACTIVATE_BUDDY_REQUEST_SETTINGS = 4,
                ACTIVATE_MESSAGES_SETTINGS = 5, LINK_FACEBOOK = 6);
    using Entry = std::variant<std::shared_ptr<TesselBuddy>, std::shared_ptr<BuddyRequestViewModel>>;

    void SetEditEnable(bool value) override;
    // The text is not passed on; the whole state is worked out again.
    void OnSearchTextChanged() { UpdateState(); }
    void OnRefreshBtnClicked();
    void OnGiveFBPermissionBtnClicked();
    void OnActivatePrivateMessages();
    void OnActivateSettingBtnClicked();
    void OnLinkFacebookBtnClicked();
    void OnLinkAccountBtnClicked();
    void OnDeleteBtnClicked();
    void OnFilterBtnClicked() { buddiesFilter->Toggle(); }
    void OnCollectSendChipsToAllBtnClicked();
    void OnInviteFriendsBtnClicked();
    void OpenEditPanel();
    void CloseEditPanel();
    void RemoveFilterAndSearch();

    // Null when there is no such button or once it is destroyed, so check it at each use.
    Button* FirstFriendSendChipButton() const { return firstFriendSendChipButton; }
    /// In canvas units: the rows in view, and the controls above them, from the list's upper edge to the screen's.
    QList<QRectF> RowsAndControls() const;
    // This is the member itself, not a copy. Don't keep an iterator or an element's address across
    // a change of the list.
    const std::vector<Entry>& SortedItemList() const { return sortedItemList; }
    // No second copy of the state is kept, so it can't drift from what the updater holds.
    UI_STATES State() const { return UI_STATES(uiUpdater->State()); }
    INFO_STATES InfoState() const { return INFO_STATES(infoUpdater->State()); }
    /// Negative puts `a` first.
    static int Compare(const Entry& a, const Entry& b);

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;

private:
    void UpdateState();
    void UpdateAndSortItems();
    void RestartInfinityScroll(bool restartScroll);
    void Reload(int index, BuddyListItem& row);
    void UpdateInfo();
    void UpdateEditBtns();
    void SetItemSelectedStatus(BuddyListItem& row, bool status);
    void UpdateCollectSendChipsToAllBtn();
    bool HasAnyEntry() const;
    void OnFilterChange(int filter);
    // A new buddy can change both the state of the list and the availability of the send-to-all
    // button, so both are refreshed.
    void OnBuddyAdded() {
        UpdateState();
        UpdateCollectSendChipsToAllBtn();
    }
    void OnBuddyRemoved(const BuddyAddRemoveViewModel& change);
    void OnBuddyVariablesUpdate(const BuddyVariablesUpdateViewModel& change);
    void OnBuddyOnlineStateChanged(const BuddyOnlineStateChangeViewModel& change);
    // Comes as the same shared pointer type that an Entry holds, so a request can be listed
    // without copying it.
    void OnFriendRequest(const std::shared_ptr<BuddyRequestViewModel>& request);
    void OnFriendRequestAnswer(const SetBuddyRequestResultRequest& answer);
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update);
    // Unlike a new buddy, this makes no call to UpdateState here, and it passes false for
    // restartScroll.
    void OnMessagesRead() { RestartInfinityScroll(false); }

    // The shared pointers keep a listed buddy or request alive for as long as its entry stays
    // here.
    std::vector<Entry> sortedItemList;
    std::set<int> seenNewBuddy;
    // A set, so selecting the same number twice still leaves one entry to delete.
    std::set<int> selectedForDelete;
    BUDDY_SOURCES lastChosenBuddySource = BUDDY_SOURCES::NONE;
    bool checkPermissionInProgress = false;
    bool isScrollRestartedOnStart = false;
    bool isRefreshUsed = false;
    // Doesn't own the button, and turns null by itself when the button is destroyed.
    QPointer<Button> firstFriendSendChipButton;
    /// Made on the first opening and kept, with the friends it loaded.
    QPointer<BaseOfMenu> invitationMenu;
    Subscriptions listening;
};

}  // namespace tessel::social
