#pragma once

#include "app/timers/CountdownTimer.h"
#include "app/timers/Timer.h"
#include "lobby/leaderboard/BaseOfLeaderboardMenu.h"
#include "ui/tabs/UITabManager.h"

namespace tessel::lobby {

/// The hall's rankings, one for each tab.
class LeaderboardMenu : public BaseOfLeaderboardMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UITabManager, uiTabManager);
    SCENE_REF(ScrollView, leftPanelScroll);
    SCENE_REF(Button, rulesBtnTrans);
    SCENE_REF(Button, linkAccountButton);
    /// Whether the screen runs the two countdowns below.
    SCENE_VALUE(bool, useCustomTime, false);
    SCENE_REF(Label, dailyTimeText);
    SCENE_REF(Label, specialTimeText);

public:
    /// The special leaderboard's rules, in the browser.
    static void OpenRules();

    LeaderboardMenu();

    void OnRulesBtnClicked() { OpenRules(); }
    void OnTabChange(int index);

protected:
    void OnCreated() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnAfterHide(Callback onComplete) override;

private:
    static void Restart(Timer& timer, const CountdownTimer& timeLeft, Label* text);
    void SelectCurrentTab();
    void OnSetLeaderBoard(const SetLeaderBoardViewModel& board);
    void OnTimerElapsed(Timer& timer) { dailyTimeText->SetText(timer.ToStringHHDDMM()); }
    void OnTimeOver() { dailyTimeText->SetActive(false); }
    void OnTimerElapsedSpecial(Timer& timer) { specialTimeText->SetText(timer.ToStringHHDDMM()); }
    void OnTimeOverSpecial() { specialTimeText->SetActive(false); }

    Timer dailyTimer;
    Timer specialTimer;
    /// The boards' time left, which runs on while the screen is hidden.
    CountdownTimer dailyTime;
    CountdownTimer specialTime;
    Subscriptions listening;
};

}  // namespace tessel::lobby
