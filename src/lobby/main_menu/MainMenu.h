#pragma once

#include "lobby/game_buttons/MainMenuKnockoutBtn.h"
#include "lobby/main_menu/AutoPopupChain.h"
#include "lobby/main_menu/MainMenuArgs.h"
#include "lobby/promotions/PromotionMainMenuController.h"
#include "lobby/shelf/GameShelf.h"
#include "platform/scene/widgets/ScrollView.h"
#include "ui/features/LevelBarrierItem.h"
#include "ui/features/TimedEventItem.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel {
class SetOnlinePeopleViewModel;
struct MenuChangeArgs;
namespace store {
struct InterstitialShowCompleteArgs;
}
}  // namespace tessel

namespace tessel::lobby {

/// The lobby. Each time it comes to the front it rejoins an unfinished game, or else opens the next pop-up that is due.
/// It is opened with nothing, with its Args, or with the MainLobbyTabType to show.
class MainMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, onlineCount);
    SCENE_REF(QQuickItem, freezoneTag);
    /// Where the level-up screen's star flies to.
    SCENE_REF(QQuickItem, rewardBtn);
    SCENE_REF(PromotionMainMenuController, promotionController);
    SCENE_OPTIONAL(MainMenuKnockoutBtn, knockoutBtn);
    SCENE_REF(GameShelf, gameShelf);
    SCENE_OPTIONAL(ScrollView, scrollRect);
    SCENE_OPTIONAL(Button, knockoutAnimGO);
    SCENE_REF(TimedEventItem, specialLeaderboardItem);
    SCENE_LIST(TimedEventItem, timedEventItems);
    SCENE_LIST(LevelBarrierItem, levelBarrierItems);
    /// A social::ChallengeReceiveViewController.
    SCENE_OPTIONAL(SceneNode, challengeReceiveViewController);

public:
    using Args = MainMenuArgs;

    void ReturnPreviousMenu() override;
    void ShowAnyPopup(const std::any& param = {});
    /// A player who has opened the special wheel is not offered it again.
    void PassSpecialWheelAutoLBCheck() { popups.CountAsShown(AUTO_LB::SPECIAL_WHEEL); }
    void UpdateTeamItems();
    GameShelf& Shelf() const { return *gameShelf; }

protected:
    void OnCreated() override;
    void OnBeforeShow(Answer onComplete, const std::any& param) override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnBeforeHide(Answer onComplete) override;
    void OnFrame() override;

private:
    void OnMenuChange(const MenuChangeArgs& change);
    void OnDynamicLinkParsed() { ShowAnyPopup(); }
    void OnChallengeUpdate() { ShowAnyPopup(); }
    void OnInterstitialShowCompleteEvent(const store::InterstitialShowCompleteArgs& ad);
    Routine ShowPopupSoon();
    void ExecuteShowAnyPopup();
    void PlayScrollHint();

    // The pop-ups that live inside the lobby. Each tells whether it had something to show.
    bool ShowPromotion();
    bool ShowChallenge();
    bool ShowKnockoutAnim();
    void OnPopoverHide(BaseOfPopover* sender);
    void OnKnockoutAnimClicked();

    void ShowKnownOnlineCount();
    Routine RefreshOnlineCount();
    void OnSetOnlinePeople(const SetOnlinePeopleViewModel& people);
    void CheckIDFA();
    Routine AskForTracking();

    AutoPopupChain popups;
    RoutineHandle pendingPopup;
    Subscriptions listening;
    bool isFirstOpen = true;
    std::optional<bool> askIdfa;
    std::optional<double> onlineUserLastRefreshTime;
};

}  // namespace tessel::lobby
