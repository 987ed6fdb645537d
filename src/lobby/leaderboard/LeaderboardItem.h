#pragma once

#include "lobby/leaderboard/LeaderboardMenu.h"
#include "platform/scene/widgets/Button.h"
#include "ui/leaderboards/BaseOfLeaderboardItem.h"
#include "ui/states/UIImageGroup.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel {
class BuddyEventViewModel;
class BuddyVariablesUpdateViewModel;
}  // namespace tessel

namespace tessel::lobby {

/// A row or podium place of a leaderboard, with the one thing that the player can do about its holder.
class LeaderboardItem : public BaseOfLeaderboardItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(QQuickItem, myProfileGOs);
    /// Over BTN_STATES.
    SCENE_REF(UIUpdaterByState, bntStates);
    /// Over RANK_STATE.
    SCENE_REF(UIUpdaterByState, rankStateUpdater);
    /// The medals of the first places.
    SCENE_VALUE(QStringList, rankImages);
    SCENE_REF(Picture, rankBG);
    /// Over ITEM_BG_STATE.
    SCENE_REF(UIImageGroup, bgUpdater);
    SCENE_REF(Button, compareButton);
    SCENE_REF(Button, joinButton);
    SCENE_REF(Button, challengeButton);
    SCENE_OPTIONAL(Button, storeButton);
    /// Leads to the special leaderboard's rules, from a place without a prize.
    SCENE_OPTIONAL(Button, giftBoxGO);
    /// A podium place makes its entrance with a sound.
    SCENE_VALUE(bool, isOnPodium, false);
    SCENE_STATE(bool, isMyProfile, SetIsMyProfile, false);

public:
    enum class BTN_STATES { NONE, COMPARE, JOIN_GAME, CHALLENGE };
    enum class ITEM_BG_STATE { NONE, MY_PROFILE };

    void LoadItem(const SetLeaderBoardViewModel& leaderboard, int index) override;
    /// Whether the challenge may still be sent.
    void SetCanChallenge(bool canChallenge) { challengeButton->SetInteractable(canChallenge); }
    void OnGiftClick() { LeaderboardMenu::OpenRules(); }

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    enum class RANK_STATE { DEFAULT, CUSTOM };

    void ShowRank(int index);
    void UpdateBuddyBtnStatus();
    void OnBuddyVariablesUpdate(const BuddyVariablesUpdateViewModel& update);
    void OnBuddyChanged(const BuddyEventViewModel& change);
    void CompareBtnClicked();
    void OnJoinGameBtnClicked();
    void OnChallengeBtnClicked();
    void OnIAP_BtnClicked();

    Subscriptions listening;
};

}  // namespace tessel::lobby
