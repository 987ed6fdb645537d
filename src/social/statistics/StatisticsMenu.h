/*
 * Keeps two independent display states, one for the whole menu and one for the second player's
 * side, together with the pair of profiles on show. The states live in their updaters and are read
 * back from there, while the profiles are held here so that the menu can be redrawn without a new
 * request.
 */
#pragma once

#include "social/buddy_selection/BuddySelectionPopover.h"
#include "social/mini_profile/ProfileBuddyHelper.h"
#include "social/mini_profile/ProfileInfoHelper.h"
#include "social/statistics/StatisticItem.h"
#include "social/statistics/StatisticsArgs.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel {
class GetProfileComparisonResponse;
}

namespace tessel::social {

/// The player's statistics beside another player's, row by row; a buddy may be picked to compare with.
class StatisticsMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    /// By UI_STATES.
    SCENE_REF(UIUpdaterByState, mainUIUpdater);
    /// By PROFILE_STATE.
    SCENE_REF(UIUpdaterByState, otherProfileUIUpdater);
    SCENE_REF(tessel::social::ProfileInfoHelper, myProfile);
    // Filled only when the second profile is not the player's own.
    SCENE_REF(tessel::social::ProfileInfoHelper, otherProfile);
    // Null entries are skipped when the rows are updated.
    SCENE_LIST(tessel::social::StatisticItem, statisticItems);
    SCENE_REF(tessel::social::BuddySelectionPopover, buddySelection);
    SCENE_REF(tessel::social::ProfileBuddyHelper, profileBuddyOperations);
    SCENE_REF(QQuickItem, otherUserDropDownImg);
    SCENE_REF(QQuickItem, otherUserName);
    SCENE_REF(Button, otherUserHeaderBtn);
    SCENE_REF(Button, storeChipBtn);
    SCENE_REF(Button, storeTesselMoneyBtn);
    SCENE_REF(Button, profileStoreBtn);
    /// On the note that the comparison did not come.
    SCENE_REF(Button, retryButton);

public:
    using Args = StatisticsArgs;
    // NONE is forced when the menu hides; LOADING lasts from a request until SetProfile runs.
    NESTED_ENUM(UI_STATES, LOADING = 0, READY = 1, NONE = 2);
    NESTED_ENUM(PROFILE_STATE, TAP_TO_CHOOSE = 0, PROFILE = 1, LINK_ACCOUNT = 2, BUDDY_SELECTION = 3);

    void OnTapToChooseBtnClicked();
    void OnStoreChipBtnClicked();
    void OnStoreTesselMoneyBtnClicked();
    void OnProfileStoreBtnClicked();

    UI_STATES State() const { return UI_STATES(mainUIUpdater->State()); }
    PROFILE_STATE ProfileState() const { return PROFILE_STATE(otherProfileUIUpdater->State()); }

protected:
    void OnCreated() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnAfterHide(Callback onComplete) override;

private:
    using Profile = std::shared_ptr<SetUserProfileViewModel>;

    void GetComparison(int dbId);
    void AskAgain() { GetComparison(comparedDbId); }
    void SetProfile(const Profile& my, Profile other);
    void OnProfileComparison(const GetProfileComparisonResponse& answer);
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update);

    // Null from the start of OnAfterShow until the first SetProfile, which tells a redraw that
    // there is nothing to show yet.
    Profile shownMy;
    // The same object as shownMy when the player is shown without anyone else.
    Profile shownOther;
    // Written by SetProfile alone and therefore never BUDDY_SELECTION, so going back to it does
    // close the selection.
    PROFILE_STATE lastProfileState = PROFILE_STATE::TAP_TO_CHOOSE;
    int comparedDbId = 0;
    // Filled in OnAfterShow and cleared in OnAfterHide, so a hidden menu does not react to server
    // events.
    Subscriptions listening;
};

}  // namespace tessel::social
