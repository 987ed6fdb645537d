/*
 * Declares a menu that is also the data source of its own list: performedItemList asks ItemCount
 * and GetItem, and both work on showingFriendList. That list is a filtered part of
 * invitableFriends, which in turn is drawn from facebookFriends, so a change to one has to be
 * carried down to the next.
 */
#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/InputField.h"
#include "platform/scene/widgets/Toggle.h"
#include "protocol/invitations/FacebookFriendsViewModel.h"
#include "social/invitations/FBInvitationItem.h"
#include "ui/lists/PerformedItemList.h"
#include "ui/navigation/BaseOfMenu.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel {
class FBBridgeAppRequestResponse;
}

namespace tessel::social {

/// Invites Facebook friends who do not play yet, and says how many more the next reward needs.
class FBInvitationMenu : public BaseOfMenu, public IItemListHandler {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(int, maxSendInvitationOneTime, 50);
    // The size of one page, not of the whole list; further pages follow while Facebook reports
    // more.
    SCENE_VALUE(int, loadFriendFromFacebookLimit, 1000);
    /// By UI_STATES.
    SCENE_REF(UIUpdaterByState, uiUpdater);
    SCENE_TEMPLATE(fbInvitationTemplate);
    SCENE_REF(PerformedItemList, performedItemList);
    SCENE_REF(Button, inviteBtn);
    SCENE_REF(InputField, searchInputField);
    SCENE_REF(Button, clearBtn);
    SCENE_REF(Toggle, selectAllToggle);
    SCENE_REF(Label, rewardText);
    SCENE_REF(LocalizationText, remainingInvitationCountText);
    SCENE_REF(LocalizationText, selectedText);
    SCENE_REF(Button, permissionBtn);
    SCENE_REF(Button, loginBtn);
    /// The width of one cell, which fixes the cells of a row.
    SCENE_VALUE(float, cellWidth, 150);
    SCENE_REF(QQuickItem, scrollViewPortRect);

public:
    using Friend = FacebookFriendsViewModel::Friend;

    // The numbers are the states of uiUpdater, which State() casts back, so they must agree with
    // the scene.
    NESTED_ENUM(UI_STATES, LOADING = 0, CONNECTION_ERROR = 1, NEED_FB_PERMISSION = 2, NO_FB_FRIEND = 3,
                NO_INVITABLE_FRIEND_TODAY = 4, NEED_FB_LOGIN = 5, READY = 6);

    // Never below 0, and usable without a menu, since it reads only the settings and the account.
    static int InvitationCountForReward();

    int ItemCount() const override { return int(showingFriendList.size()); }
    QQuickItem* GetItem(int index) override;
    void LoadItem() override {}

    void OnSearchTextChanged(const QString& text);
    void OnSelectAllToggleValueChange(bool status);
    void OnSelectedFriendChange(bool status);
    void OnInviteBtnClicked();
    void GetFBPermissionBtnClicked();
    // Goes through the notifying setter, so that the search runs again with an empty text.
    void OnClearTextBtnClicked() { searchInputField->SetText({}); }
    void OnLoginFlowComplete(bool status);

    UI_STATES State() const { return UI_STATES(uiUpdater->State()); }
    const std::vector<Friend>& InvitableFriends() const { return invitableFriends; }
    const std::vector<Friend>& ShowingFriends() const { return showingFriendList; }
    // At least 1 even before the first measurement, as GetItem uses it in a divisor.
    int OneRowItemCount() const { return std::max(oneRowItemCount, 1); }
    /// It has no place among the screens of its own: its host shows it, and closing hides it.
    void ReturnPreviousMenu() override { Hide(); }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnAfterHide(Callback onComplete) override;

private:
    void Load();
    void RunInviteFriendQuery(const QString& next = {});
    void OnLoadCompleteSuccessful();
    void UpdateSelectedCount();
    bool IsAllSelected() const;
    void RefreshInviteButton();
    void OnFBInvitationComplete(const FBBridgeAppRequestResponse& answer);
    void InvitationCompleteWithSuccess();
    void RemoveInvited(const QString& name);
    void Measure();
    void OnLoginBtnClicked();

    // Empty until the first page has arrived. It outlives closing the menu, and a different
    // Facebook user resets it at the next opening.
    std::optional<FacebookFriendsViewModel> facebookFriends;
    // Friends who are neither recorded as invited nor listed already, across all pages loaded.
    std::vector<Friend> invitableFriends;
    std::vector<Friend> showingFriendList;
    // The recipients of the request under way, kept so that they can be removed once it succeeds.
    std::vector<Friend> invitationInProgressList;
    /// By friend id, in the order made.
    std::vector<std::pair<QString, QPointer<FBInvitationItem>>> friendInvitationItems;
    // Filled at each showing and cleared at hiding.
    Subscriptions listening;
    int oneRowItemCount = 0;
    float scrollWidth = 0;
    // True from the start of a friends query until its answer.
    bool isQueryContinue = false;
};

}  // namespace tessel::social
