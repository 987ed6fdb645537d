/*
 * Lets the player pick people to invite from two tabs, one of online people and one of buddies.
 * The menu is in one UI_STATES value at a time. That value lives in uiUpdater and the chosen tab
 * in uiTabManager, so State and CurrentTab read the widgets back and no second copy has to be kept
 * in step.
 */
#pragma once

#include "platform/scene/widgets/RecyclingList.h"
#include "protocol/challenges/ChallengeMessages.h"
#include "ui/navigation/BaseOfMenu.h"
#include "ui/states/UIUpdaterByState.h"
#include "ui/tabs/UITabManager.h"

namespace tessel {
class BuddyOnlineStateChangeViewModel;
class BuddyVariablesUpdateViewModel;
class AccountLinkingResponse;
class UserEnterExitRoomViewModel;
}  // namespace tessel

namespace tessel::social {

/// Invites people to the table: those the server proposes, or the player's own buddies.
class ChallengeSend : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UITabManager, uiTabManager);
    /// By UI_STATES.
    SCENE_REF(UIUpdaterByState, uiUpdater);
    SCENE_REF(RecyclingList, infinityScrollView);
    SCENE_REF(QQuickItem, superChallenge);
    SCENE_REF(QQuickItem, inviteFriends);
    SCENE_REF(Button, activateButton);
    /// On the note that the players to invite did not come.
    SCENE_REF(Button, retryButton);

public:
    // CurrentTab casts the tab manager's index straight to this type, so the numbers must follow
    // the order of the tabs.
    NESTED_ENUM(TABS, ONLINES = 0, BUDDY = 1);
    // uiUpdater holds these as plain numbers and State casts them back, so renumbering one means
    // changing the scene's states with it.
    NESTED_ENUM(UI_STATES, LOADING = 0, ACTIVATE_CHALLENGE = 1, MAX_CHALLENGE = 2, NO_USER = 3, NO_FRIEND = 4,
                READY = 5, ONLY_ROOM_CREATOR_SEND_CHALLENGE_TO_ALL = 6, SPECTATOR_CAN_NOT_CHALLENGE = 7,
                LINK_ACCOUNT = 8);
    /// The place of the table screen's own invitation, as against a seat's number.
    static constexpr int TABLE_PLACE = 2;

    // The one-number constructor is explicit, so a bare int does not turn into Args unnoticed.
    struct Args {
        /// In tutorial mode while a tour shows.
        explicit Args(int place);
        Args(int place, bool isForTutorial) : Place(place), IsForTutorial(isForTutorial) {}

        int Place;
        /// Made-up people in place of the server's.
        bool IsForTutorial;
    };

    using People = SetChallengeablePeopleViewModel::People;

    void UpdateItems();
    void FetchOnlineUsers();
    void FetchBuddyList();
    void SortEnableBuddyList(bool isRefresh);
    void RefreshBuddies();
    void RefreshInfinityScroll();
    bool IsTutorialItemsApplicableFor(TABS tab) const;
    void SetTutorialItemsFor(TABS tab);
    static bool IsUserChallenged(int dbId);
    void OnActivateBtnClicked();

    TABS CurrentTab() const { return TABS(uiTabManager->CurrentTabIndex()); }
    UI_STATES State() const { return UI_STATES(uiUpdater->State()); }
    // Refers to the live member: a caller that needs the list past its next change must copy it.
    const std::vector<People>& EnableList() const { return enableList; }

protected:
    void OnCreated() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnBeforeHide(Answer onComplete) override;
    void OnAfterHide(Callback onComplete) override;

private:
    void SetState(UI_STATES state) { uiUpdater->SetForceState(state); }
    // The result may be empty, so test it before reading a state from it.
    std::optional<UI_STATES> BlockingState() const;
    void OnSetChallengeablePeople(const SetChallengeablePeopleViewModel& answer);
    void OnBuddyVariablesUpdate(const BuddyVariablesUpdateViewModel& change);
    void OnBuddyOnlineStateChanged(const BuddyOnlineStateChangeViewModel& change);
    void OnUserEnterRoom(const UserEnterExitRoomViewModel& change);
    void OnLinkAccount(const AccountLinkingResponse& answer);
    void OnPlayersUpdated();
    void OnGameStateUpdate();

    // Unset and empty differ: unset holds no list at all, empty is a list with nobody in it.
    std::optional<std::vector<People>> onlinePlayers;
    std::vector<People> enableList;
    bool getChallengePeopleInProgress = false;
    Args arg{0, false};
    Subscriptions listening;
};

}  // namespace tessel::social
