/*
 * Declares the page that joins the card's widgets to two helpers: one fills in the profile, the
 * other runs the buddy button. The page keeps no profile of its own; it reads the one
 * profileInfoHelper was last given. Click listeners are set once at creation, while hub
 * subscriptions last from OnShow to OnHide.
 */
#pragma once

#include "social/mini_profile/BaseOfMiniProfileTab.h"
#include "social/mini_profile/ProfileBuddyHelper.h"
#include "social/mini_profile/ProfileInfoHelper.h"
#include "ui/tooltip/UITooltip.h"

namespace tessel {
class InviteToTeamViewModel;
}

namespace tessel::social {

/// The mini profile's card: who the player is, what they own, and their team.
class InfoTab : public BaseOfMiniProfileTab {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(tessel::social::ProfileBuddyHelper, profileBuddyOperations);
    SCENE_REF(tessel::social::ProfileInfoHelper, profileInfoHelper);
    /// 0 for a stranger, 1 for the player or a buddy.
    SCENE_REF(UIUpdaterByState, titleUpdater);
    /// By BASE_UI_STATES.
    SCENE_REF(UIUpdaterByState, uiUpdater);
    SCENE_REF(UITooltip, cupInfoTooltip);
    SCENE_REF(Button, iapButton);
    SCENE_REF(Button, chipButton);
    SCENE_REF(Button, moneyButton);
    SCENE_REF(Button, statsButton);
    SCENE_REF(Button, copyButton);
    SCENE_REF(Button, teamButton);
    SCENE_REF(Button, joinTeamButton);
    SCENE_REF(Button, inviteTeamButton);
    SCENE_REF(Button, cupButton);
    /// On the note that the profile did not come.
    SCENE_REF(Button, retryButton);
    SCENE_STATE(bool, isOwnProfile, SetIsOwnProfile, false);

public:
    void OnIapBtnClicked();
    void OnChipBtnClicked();
    void OnTesselMoneyBtnClicked();
    void OnStatsBtnClicked();
    void OnCopyTesselId();
    void OnTeamButtonClicked();
    void OnJoinTeamButtonClicked();
    void OnInviteTeamButtonClicked();
    void OnCupButtonClicked() { cupInfoTooltip->ToggleState(); }
    void AskForTheProfile();

protected:
    void OnCreated() override;
    void OnShow() override;
    // Undoes what OnShow added, so that showing the page again does not subscribe it twice.
    void OnHide() override { listening.Clear(); }

private:
    // For handlers that need a profile on the card. UpdateTitle can run before there is one, so it
    // tests the pointer itself.
    const SetUserProfileViewModel& Profile() const { return *Require(profileInfoHelper->Profile(), "The profile"); }
    void OnSetUserProfile(const std::shared_ptr<SetUserProfileViewModel>& profile);
    void OnInviteToTeam(const InviteToTeamViewModel& answer);
    void UpdateTitle();
};

}  // namespace tessel::social
