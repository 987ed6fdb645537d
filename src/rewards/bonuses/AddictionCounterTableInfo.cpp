/*
 * Shows the countdown bonus as a button at the table, refreshed through the base class whenever
 * the followed timer or the account changes.
 */
#include "rewards/bonuses/AddictionCounterTableInfo.h"

#include "app/GameManager.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "rewards/hub/GroupedRewardArgs.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::rewards {

void AddictionCounterTableInfo::OnCreated() {
    button->OnClick.AddListener(this, &AddictionCounterTableInfo::OnClicked);
}

void AddictionCounterTableInfo::UpdateAddictionCounterTimeText() {
    const auto settings = GameManager::OnlineGameSettings();
    // Without settings the button is hidden; the null check must come first, since the second half
    // reads through the pointer.
    Scene::SetActive(button, settings && settings->AddictionCounter().IsActive());
    SetIsReady(!IsClaimed());
    timeText->SetText(GetAddictionCounterTimeText());
}

void AddictionCounterTableInfo::OnClicked() {
    // Over the table, which keeps playing and is where the back action returns.
    MenuManager::NavigateTo(Menus::GroupedReward, GroupedRewardArgs(GroupedRewardArgs::TABS::COLLECT_REWARD), false);
}

}  // namespace tessel::rewards
