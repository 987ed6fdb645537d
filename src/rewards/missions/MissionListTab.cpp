/*
 * Shows the missions of one tab and refreshes them on server events. UpdateMissionList chooses the
 * tab, and UpdateItems filters and sorts the account's missions for it and fills the list again.
 * Between Enable and Disable, changed achievements, new mission rewards and claim results lead to
 * the same refresh without restarting the scroll. Disable also empties the list, so showing it
 * again takes a new UpdateMissionList or UpdateItems.
 */
#include "rewards/missions/MissionListTab.h"

#include "app/GameManager.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/missions/MissionFactory.h"
#include "protocol/rewards/RewardClaims.h"
#include "rewards/missions/MissionListItem.h"

namespace tessel::rewards {

std::vector<MissionPtr> MissionListTab::SortedMissions(const std::vector<MissionPtr>& missions,
                                                       MissionCategory category) {
    std::vector<MissionPtr> shown;
    for (const MissionPtr& mission : missions) {
        if (mission->Category() == category && !mission->IsExpired() && mission->IsStarted()) shown.push_back(mission);
    }
    // Tuples compare from left to right and false sorts before true, hence the negations. An
    // unclaimed reward gives (false, true, -1), an unfinished mission of priority 5 gives (true,
    // false, -5) and a claimed one of priority 9 gives (true, true, -9), and they show in that
    // order. Equal keys keep the account's order, as the sort is stable.
    const auto rank = [](const MissionPtr& mission) {
        const auto& reward = mission->RewardForClaim();
        const bool waits = reward && !reward->IsClaimed();
        return std::tuple(!waits, mission->IsCompleted(), -mission->Priority());
    };
    std::ranges::stable_sort(shown, std::less{}, rank);
    return shown;
}

void MissionListTab::OnCreated() {
    // An open pop-up of prizes stays where it opened, so it closes before its row moves away under it.
    infinityScrollView->OnBeginDrag.AddListener(this, &MissionListTab::ClosePrizePopovers);
}

void MissionListTab::ClosePrizePopovers() {
    for (MissionListItem* row : infinityScrollView->VisibleRows<MissionListItem>()) row->ClosePrizePopover();
}

void MissionListTab::Enable() {
    // The flag is read and set in one step, so a second Enable before Disable adds no listener
    // twice.
    if (std::exchange(isListening, true)) return;
    SFSObserver& hub = SFSObserver::Instance();
    hub.OnUserVariablesUpdate.AddListener(this, &MissionListTab::OnUserVariablesUpdate);
    hub.OnAddNewReward.AddListener(this, &MissionListTab::OnAddNewReward);
    hub.OnClaimRewardResult.AddListener(this, &MissionListTab::OnClaimRewardResult);
}

void MissionListTab::Disable() {
    isListening = false;
    if (!GameManager::IsApplicationQuit()) {
        SFSObserver& hub = SFSObserver::Instance();
        hub.OnUserVariablesUpdate.RemoveListener(this, &MissionListTab::OnUserVariablesUpdate);
        hub.OnAddNewReward.RemoveListener(this, &MissionListTab::OnAddNewReward);
        hub.OnClaimRewardResult.RemoveListener(this, &MissionListTab::OnClaimRewardResult);
    }
    infinityScrollView->Clear();
    sortedMissions.clear();
}

void MissionListTab::UpdateMissionList(int tab, bool restartScroll) {
    currentTab = tab;
    UpdateItems(restartScroll);
}

void MissionListTab::UpdateItems(bool restartScroll) {
    // Tab 0 holds the time-limited missions; every other index shows the one-time ones.
    const auto category = currentTab == 0 ? MissionCategory::TimeLimited : MissionCategory::OneTime;
    sortedMissions = SortedMissions(GameManager::Account()->MissionFactory().Missions(), category);
    if (sortedMissions.empty()) {
        uiUpdater->SetState(UIStates::MissionNotExist);
        // The return below skips Setup, so the old rows have to be removed here.
        infinityScrollView->Clear();
        return;
    }
    uiUpdater->SetState(UIStates::Ready);
    infinityScrollView->Setup<MissionListItem>(
        sortedMissions.size(),
        [this, missions = sortedMissions](int index, MissionListItem& row) { row.Load(missions[index], this); },
        restartScroll);
}

void MissionListTab::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    if (update.IsMyChangeOf("achievements")) UpdateItems(false);
}

void MissionListTab::OnAddNewReward(const std::shared_ptr<BaseOfRewardResponse>& reward) {
    if (reward && reward->RewardType() == REWARD_CLAIM_TYPES::MISSION) UpdateItems(false);
}

void MissionListTab::OnClaimRewardResult() {
    UpdateItems(false);
}

}  // namespace tessel::rewards
