/*
 * Connects the tabs to the leaderboard and, if useCustomTime is set, runs countdowns for the daily
 * and special boards. Choosing a tab asks the leaderboard for that board, and the server's answer
 * brings the time left. That time is kept apart from the ticking timers, so they can be stopped on
 * hiding and started again from the remaining time on the next show.
 */
#include "lobby/leaderboard/LeaderboardMenu.h"

#include "app/GameManager.h"
#include "lobby/settings/WebPages.h"
#include "net/SFSObserver.h"
#include "protocol/leaderboards/LeaderboardMessages.h"
#include "protocol/settings/FeatureSettings.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "social/account_linking/AccountLinkingArgs.h"
#include "ui/leaderboards/SpecialLeaderboard.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::lobby {

LeaderboardMenu::LeaderboardMenu()
    : dailyTimer([this](Timer& timer) { OnTimerElapsed(timer); }, [this](Timer&) { OnTimeOver(); }),
      specialTimer([this](Timer& timer) { OnTimerElapsedSpecial(timer); }, [this](Timer&) { OnTimeOverSpecial(); }) {}

// Stops the old run first, so that a new time replaces it. With no time left the label is hidden
// and the timer stays stopped.
void LeaderboardMenu::Restart(Timer& timer, const CountdownTimer& timeLeft, Label* text) {
    timer.Stop();
    text->SetActive(timeLeft.IsBiggerThenZero());
    if (timeLeft.IsBiggerThenZero()) timer.Start(double(timeLeft.RemainingTime()));
}

void LeaderboardMenu::OpenRules() {
    // Does nothing when the settings hold no special leaderboard.
    if (const auto& board = GameManager::OnlineGameSettings()->SpecialLeaderboard()) OpenWebPage(board->RuleUrl());
}

void LeaderboardMenu::OnCreated() {
    rulesBtnTrans->OnClick.AddListener(this, &LeaderboardMenu::OnRulesBtnClicked);
    linkAccountButton->OnClick.AddListener(
        this, [] { MenuManager::NavigateTo(Menus::AccountLinking, social::AccountLinkingArgs()); });
}

void LeaderboardMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    BaseOfLeaderboardMenu::OnAfterShow(std::move(onComplete), param);
    rulesBtnTrans->SetActive(false);
    // Comes before the subscription to OnTabChangeEvent, so that setting the tab from code can't
    // reach OnTabChange and update the board a second time.
    SelectCurrentTab();
    listening.Add(uiTabManager->OnTabChangeEvent, this, &LeaderboardMenu::OnTabChange);
    listening.Add(SFSObserver::Instance().OnSetLeaderBoard, this, &LeaderboardMenu::OnSetLeaderBoard);
    if (!useCustomTime) return;
    // Uses the time left from an earlier answer, so the labels needn't wait for a new one.
    Restart(dailyTimer, dailyTime, dailyTimeText);
    Restart(specialTimer, specialTime, specialTimeText);
}

void LeaderboardMenu::OnTabChange(int index) {
    leaderboard->UpdateLeaderboard(index);
}

void LeaderboardMenu::SelectCurrentTab() {
    // Read before the tabs are touched, so the board chosen by the base class is the one that gets
    // selected.
    const int index = leaderboard->CurrentIndex();
    uiTabManager->SetToggleStatus(leaderboard->GetLeaderboardTypeIndex(LEADERBOARD_TYPES::SPECIAL),
                                  HasSpecialLeaderboard());
    uiTabManager->SetCurrentTabIndex(index);
    leaderboard->UpdateLeaderboard(index);
    // Scrolls the tab panel in proportion to the chosen tab: with four boards, index 0 gives 1 and
    // index 1 gives 0.75. The casts keep the division from being cut to a whole number.
    leftPanelScroll->SetVerticalPosition(1 - float(index) / float(leaderboard->LeaderboardCount()));
}

void LeaderboardMenu::OnAfterHide(Callback onComplete) {
    // Ends the tab and server events along with the timers; OnAfterShow subscribes again.
    listening.Clear();
    dailyTimer.Stop();
    specialTimer.Stop();
    BaseOfLeaderboardMenu::OnAfterHide(std::move(onComplete));
}

void LeaderboardMenu::OnSetLeaderBoard(const SetLeaderBoardViewModel& board) {
    const bool isSpecial = board.leaderBoardType == LEADERBOARD_TYPES::SPECIAL;
    rulesBtnTrans->SetActive(isSpecial);
    // The rules button above follows every board that arrives, but only the special and daily ones
    // have a countdown here.
    if (!useCustomTime || (!isSpecial && board.leaderBoardType != LEADERBOARD_TYPES::DAILY)) return;
    CountdownTimer& timeLeft = isSpecial ? specialTime : dailyTime;
    timeLeft.SetRemainingTime(board.remainingTime);
    Restart(isSpecial ? specialTimer : dailyTimer, timeLeft, isSpecial ? specialTimeText : dailyTimeText);
}

}  // namespace tessel::lobby
