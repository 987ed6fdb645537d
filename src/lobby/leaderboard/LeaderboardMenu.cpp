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

void LeaderboardMenu::Countdown::Restart(Label* text) {
    timer.Stop();
    text->SetActive(timeLeft.IsBiggerThenZero());
    timer.SetOnElapsed([text](Timer& left) { text->SetText(left.ToStringHHDDMM()); });
    timer.SetOnTimeOver([text](Timer&) { text->SetActive(false); });
    if (timeLeft.IsBiggerThenZero()) timer.Start(double(timeLeft.RemainingTime()));
}

void LeaderboardMenu::OpenRules() {
    if (const auto& board = GameManager::OnlineGameSettings()->SpecialLeaderboard()) OpenWebPage(board->RuleUrl());
}

void LeaderboardMenu::OnCreated() {
    rulesBtnTrans->OnClick.AddListener(this, [] { OpenRules(); });
    linkAccountButton->OnClick.AddListener(
        this, [] { MenuManager::NavigateTo(Menus::AccountLinking, social::AccountLinkingArgs()); });
}

void LeaderboardMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    BaseOfLeaderboardMenu::OnAfterShow(std::move(onComplete), param);
    rulesBtnTrans->SetActive(false);
    SelectCurrentTab();
    listening.Add(uiTabManager->OnTabChangeEvent, leaderboard, &LeaderBoardComponent::UpdateLeaderboard);
    listening.Add(SFSObserver::Instance().OnSetLeaderBoard, this, &LeaderboardMenu::OnSetLeaderBoard);
    if (!useCustomTime) return;
    daily.Restart(dailyTimeText);
    special.Restart(specialTimeText);
}

void LeaderboardMenu::SelectCurrentTab() {
    const int index = leaderboard->CurrentIndex();
    uiTabManager->SetToggleStatus(leaderboard->GetLeaderboardTypeIndex(LEADERBOARD_TYPES::SPECIAL),
                                  HasSpecialLeaderboard());
    uiTabManager->SetCurrentTabIndex(index);
    leaderboard->UpdateLeaderboard(index);
    leftPanelScroll->SetVerticalPosition(1 - float(index) / float(leaderboard->LeaderboardCount()));
}

void LeaderboardMenu::OnAfterHide(Callback onComplete) {
    listening.Clear();
    daily.timer.Stop();
    special.timer.Stop();
    BaseOfLeaderboardMenu::OnAfterHide(std::move(onComplete));
}

void LeaderboardMenu::OnSetLeaderBoard(const SetLeaderBoardViewModel& board) {
    const bool isSpecial = board.leaderBoardType == LEADERBOARD_TYPES::SPECIAL;
    rulesBtnTrans->SetActive(isSpecial);
    if (!useCustomTime || (!isSpecial && board.leaderBoardType != LEADERBOARD_TYPES::DAILY)) return;
    Countdown& countdown = isSpecial ? special : daily;
    countdown.timeLeft.SetRemainingTime(board.remainingTime);
    countdown.Restart(isSpecial ? specialTimeText : dailyTimeText);
}

}  // namespace tessel::lobby
