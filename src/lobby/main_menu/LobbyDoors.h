/*
 * Declares the scene node that holds the lobby's navigation buttons and their click handlers. The
 * scene supplies the buttons by reference, OnCreated attaches the handlers, and from then on the
 * clicks drive everything.
 */
#pragma once

#include "app/vocabulary/Menus.h"
#include "platform/scene/SceneProperties.h"
#include "platform/scene/widgets/Button.h"

namespace tessel::lobby {

/// Leads the lobby's buttons to their screens.
class LobbyDoors : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, profilePlusBtn);
    SCENE_REF(Button, whoViewBtn);
    SCENE_REF(Button, discoveryBtn);
    SCENE_REF(Button, recentPlayedBtn);
    SCENE_REF(Button, newsFeedBtn);
    SCENE_REF(Button, settingsBtn);
    // May hold any number of buttons, including none; they all behave alike.
    SCENE_LIST(Button, storeBtns);
    SCENE_REF(Button, fortuneWheelBtn);
    SCENE_REF(Button, rewardsBtn);
    SCENE_REF(Button, referringBtn);
    SCENE_REF(Button, missionsBtn);
    SCENE_REF(Button, socialBtn);
    SCENE_REF(Button, leaderboardBtn);
    SCENE_REF(Button, teamsBtn);
    SCENE_REF(Button, teamBattleBtn);
    SCENE_REF(Button, teamChestBtn);

protected:
    // Uses the buttons without null checks, so the scene must have supplied them by the time this
    // runs.
    void OnCreated() override;

private:
    void OnNewsFeedBtnClicked();
    void OnRewardsBtnClicked();
    void OnReferringBtnClicked();
    void OnSocialBtnClicked();
    void OnWhoViewBtnClicked();
    void OnDiscoveryBtnClicked();
    void OnRecentPlayedBtnClicked();
    // Serves the whole storeBtns list.
    void OnIAP_BtnClicked();
    void OnProfilePlusBtnClicked();
    // Chooses between the special and the daily board.
    void OnLeaderboardBtnClicked();
    void OnTeamsButtonClicked();
    void OnTeamBattleButtonClicked();
    void OnTeamChestButtonClicked();
    void OnMissionsButtonClicked();
    void OnSettingsBtnClicked();
};

}  // namespace tessel::lobby
