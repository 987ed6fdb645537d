/*
 * Keeps the state of the football betting screen and declares the handlers that change it. The
 * base mini game menu drives it through the protected overrides; config and answers come in there
 * under base types, and the private handlers beside them take the football types. Outside code
 * reads the match and reward lists by const reference, and acts through the tab and click methods.
 */
#pragma once

#include "app/timers/CountdownTimer.h"
#include "platform/scene/widgets/RecyclingList.h"
#include "platform/scene/widgets/ScrollView.h"
#include "rewards/football/FootballBetItem.h"
#include "rewards/mini_games/BaseOfMiniGameMenu.h"
#include "ui/products/BetController.h"
#include "ui/tabs/UITabManager.h"

namespace tessel::rewards {

/// Bets on real football matches at the server's odds, in four tabs; the settled bets come back as rewards to
/// collect on the player's own tab.
class FootballBetsMenu : public BaseOfMiniGameMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RecyclingList, infinityScrollView);
    SCENE_REF(UITabManager, uiTabManager);
    /// NO_MATCH 0 or READY 1.
    SCENE_REF(UIUpdaterByState, footballMatchesState);
    SCENE_REF(Label, yesterdayGivenRewardText);
    SCENE_REF(SceneNode, footballMatchesCanvasGroup);
    SCENE_REF(BetController, betController);
    SCENE_REF(ScrollView, leftPanelScroll);
    SCENE_VALUE(double, baseHeight, 124);
    SCENE_VALUE(double, infoHeaderHeight, 34);
    SCENE_REF(Button, leaderboardBtn);

public:
    static constexpr int NO_MATCH = 0;
    static constexpr int READY = 1;
    // Being inline, this is one QString shared by all source files. It is built during static
    // initialization, so initializers of other globals must not rely on it.
    static inline const QString dontAskAgainKey = "DONT_ASK_FOOTBALL_BETS";
    using RewardPtr = std::shared_ptr<BaseOfRewardResponse>;

    // Derived from the button flag and not stored: whatever switches buttonsActive off also makes
    // the menu count as running.
    bool IsRunning() const override { return !buttonsActive; }
    FOOTBALL_BETS_TAB CurrentTab() const { return currentTab; }
    void SetCurrentTab(FOOTBALL_BETS_TAB tab);
    // Hands out the member itself, not a copy: callers see later changes, and iterators into it do
    // not survive a refill.
    const std::vector<RewardPtr>& FootballBetsRewards() const { return footballBetsRewards; }
    const std::vector<std::shared_ptr<FootballBetDataModel>>& FootballBets() const { return footballBets; }
    int SortFootballBets(FOOTBALL_BETS_TAB tab);
    void OnClickBet(const std::shared_ptr<FootballBetDataModel>& match, FOOTBALL_BET_TYPE side);
    void OnLeaderboardClicked();

protected:
    void OnCreated() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnAfterHide(Callback onComplete) override;

    QString SoundPrefix() const override { return "MiniGames/SlotMachine/"; }
    std::unique_ptr<AbstractSFSZoneRequest> ConfigRequest() const override;
    std::unique_ptr<BaseOfMiniGamePlayRequest> PlayRequest() const override;
    void UpdateConfig() override;
    void OnConfig(const std::shared_ptr<BaseOfMiniGameConfigViewModel>& config) override;
    void OnResponse(const std::shared_ptr<BaseOfMiniGameResponseViewModel>& response) override;
    void SendConfigRequest() override;
    /// The next look asks again.
    void OnConfigUnanswered() override { isConfigRequestInProgress = false; }
    void SetButtonStatus(bool gameButtonsOn, bool headerButtons) override;
    void UpdateChip() override {}
    virtual void Reload(int index, FootballBetItem& item);

private:
    // A plain pointer owns nothing, while configs arrive in shared pointers: use it at once and do
    // not store it.
    FootballBetsConfigViewModel* Config() const;
    void OnFootballBetsConfig(const std::shared_ptr<FootballBetsConfigViewModel>& config);
    void OnRunFootballBet(const std::shared_ptr<FootballBetsResponseViewModel>& answer);
    void OnAddReward();
    void OnRewardsUpdate(const UserVariableUpdateViewModel& update);
    void OnTabChange(int index);
    void GetRewards();
    // Passes the tab that is already open, so SetCurrentTab must do its work for an unchanged tab
    // too.
    void Refresh() { SetCurrentTab(currentTab); }
    const UserFootballBetDataModel* UserBetsOn(int matchId) const;

    std::vector<RewardPtr> footballBetsRewards;
    std::vector<std::shared_ptr<FootballBetDataModel>> footballBets;
    // Empty while no request is held, so test it before reading the value.
    std::optional<FootballBetsPlayRequest> currentBet;
    CountdownTimer updateConfigTimer;
    Subscriptions listening;
    FOOTBALL_BETS_TAB currentTab = FOOTBALL_BETS_TAB::TOP_MATCHES;
    int lastUserDbID = 0;
    // Starts true, so the first code to read it sees a changed tab.
    bool isTabChanged = true;
    bool isConfigRequestInProgress = false;
};

}  // namespace tessel::rewards
