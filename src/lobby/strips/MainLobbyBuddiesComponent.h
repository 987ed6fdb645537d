#pragma once

#include "lobby/strips/MainLobbyBuddiesItem.h"
#include "protocol/buddies/TesselBuddy.h"

namespace tessel {
class BuddyEventViewModel;
class BuddyVariablesUpdateViewModel;
}  // namespace tessel

namespace tessel::lobby {

/// The few buddies most worth a tap, and the way to invite more.
class MainLobbyBuddiesComponent : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_TEMPLATE(buddyGO);
    SCENE_REF(QQuickItem, itemsParent);
    SCENE_VALUE(int, maxBuddyCount, 3);
    /// Over BASE_UI_STATES.
    SCENE_REF(UIUpdaterByState, uiUpdater);
    /// Over INVITATION.
    SCENE_REF(UIUpdaterByState, btnStateUpdater);
    SCENE_REF(Button, permissionBtn);
    SCENE_REF(Button, inviteBtn);
    SCENE_STATE(int, shownCount, SetShownCount, 0);

public:
    enum class INVITATION { FETCHING_PERMISSION, NO_FACEBOOK, NEEDS_PERMISSION, PERMITTED };

    void UpdateState();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    /// Whether the first buddy comes before the second: those at a table, then those online, then the most recently
    /// seen.
    static bool GetBuddySorter(const TesselBuddyPtr& first, const TesselBuddyPtr& second);
    void UpdateBuddiesList();
    void UpdateInvitation();
    void OnBuddyVariablesUpdate(const BuddyVariablesUpdateViewModel& update);
    void OnBuddyOnlineStateChanged(const BuddyEventViewModel& change);
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update);
    void OnPermissionBtnClicked();
    void OnInviteBtnClicked();

    QList<MainLobbyBuddiesItem*> buddyItems;
    Subscriptions listening;
};

}  // namespace tessel::lobby
