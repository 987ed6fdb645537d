/*
 * Works out the number on a rewards button and keeps it current while the node is active. Server
 * events, two local timers and a once-a-second look at the account's counter timer lead to
 * UpdateBadgeCount, which reads the account and settings afresh, so no count is carried over
 * between calls. Activation and changes to the player's own reward variables also restart the
 * local timers, while the other triggers just recount. Deactivation stops the timers and removes
 * the listeners that activation added.
 */
#include "rewards/hub/RewardClaimBadge.h"

#include "app/GameManager.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/rewards/DailyReward.h"
#include "protocol/rewards/RewardClaims.h"
#include "protocol/settings/FeatureSettings.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::rewards {

using enum REWARD_CLAIM_TYPES;

int RewardClaimBadge::CountOf(const AccountViewModel& account, const GameSettingsViewModel& settings, bool onlyMissions,
                              bool isAtTable) {
    int count = 0;
    bool sentChips = false;
    for (const auto& reward : account.ClaimableRewards()) {
        if (reward->IsClaimed()) continue;
        if (onlyMissions) {
            // The comparison adds 0 or 1. In this mode the sent chips and the daily extras further
            // down are left out by the early return.
            count += reward->RewardType() == MISSION;
        } else if (reward->RewardType() == SEND_CHIP) {
            sentChips = true;
        } else {
            ++count;
        }
    }
    if (onlyMissions) return count;
    // Unclaimed chip gifts count as one together, as RewardClaimTab merges them into a single row:
    // three gifts and two other rewards give 3.
    count += sentChips;
    // The loyalty bonus and the wheel are not counted at a table, because
    // RewardClaimItem::NavigateForCollect refuses to open their screens there.
    count += account.DailyReward().IsClaimable() && !isAtTable;
    count += settings.IsFortuneWheelActive() && account.HasFortuneWheel() && !isAtTable;
    count += settings.AddictionCounter().IsActive() && account.AddictionCounterTimer().IsTimeover();
    return count;
}

void RewardClaimBadge::OnActivated() {
    loyaltyBonusTimer.SetOnTimeOver(Guarded(this, [this](Timer&) { Recount(); }));
    fortuneWheelTimer.SetOnTimeOver(Guarded(this, [this](Timer&) { Recount(); }));
    // Leaving here keeps isListening false, so OnDeactivated knows that there are no listeners to
    // remove.
    if (!GameManager::Account()) return;
    isListening = true;
    SFSObserver& hub = SFSObserver::Instance();
    hub.OnSetBonus.AddListener(this, &RewardClaimBadge::Recount);
    hub.OnAddNewReward.AddListener(this, &RewardClaimBadge::Recount);
    hub.OnClaimRewardResult.AddListener(this, &RewardClaimBadge::Recount);
    hub.OnUserVariablesUpdate.AddListener(this, &RewardClaimBadge::OnUserVariablesUpdate);
    StartCoroutine(WatchBonusTimer());
    if (GameManager::GameStatus() != GAME_STATUSES::OFFLINE) UpdateBadgeCount(true);
}

void RewardClaimBadge::OnDeactivated() {
    loyaltyBonusTimer.Stop();
    fortuneWheelTimer.Stop();
    if (!std::exchange(isListening, false) || GameManager::IsApplicationQuit()) return;
    SFSObserver& hub = SFSObserver::Instance();
    hub.OnSetBonus.RemoveListener(this, &RewardClaimBadge::Recount);
    hub.OnAddNewReward.RemoveListener(this, &RewardClaimBadge::Recount);
    hub.OnClaimRewardResult.RemoveListener(this, &RewardClaimBadge::Recount);
    hub.OnUserVariablesUpdate.RemoveListener(this, &RewardClaimBadge::OnUserVariablesUpdate);
}

Routine RewardClaimBadge::WatchBonusTimer() {
    // The account's bonus timer has room for one listener, so its end is watched from here.
    bool wasOver = GameManager::Account()->AddictionCounterTimer().IsTimeover();
    while (true) {
        co_await WaitRealSeconds(1);
        const auto account = GameManager::Account();
        if (!account) continue;
        const bool isOver = account->AddictionCounterTimer().IsTimeover();
        // Recounts once per flip of the timer, in either direction, and not every second.
        if (std::exchange(wasOver, isOver) != isOver) Recount();
    }
}

void RewardClaimBadge::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    if (update.IsMyChangeOf("next_spin_time") || update.IsMyChangeOf("rewards")) UpdateBadgeCount(true);
}

void RewardClaimBadge::UpdateBadgeCount(bool refreshTimers) {
    const auto account = GameManager::Account();
    const auto settings = GameManager::OnlineGameSettings();
    if (!account || !settings) return;
    badge->SetCount(
        CountOf(*account, *settings, filterOnlyMissionRewards, MenuManager::IsMenuShowing(Menus::GameTable)));
    if (!refreshTimers) return;
    // Both are stopped first, because the branches below start a timer only for a reward that is
    // not ready yet. Without this, a countdown for a reward that has become ready would run on.
    loyaltyBonusTimer.Stop();
    fortuneWheelTimer.Stop();
    if (!account->DailyReward().IsClaimable()) {
        loyaltyBonusTimer.Start(double(account->DailyReward().NextRewardRemainingTimer().RemainingTime()));
    }
    if (settings->IsFortuneWheelActive() && !account->HasFortuneWheel()) {
        // A spin time already past is raised to 0, so the timer is never given a negative wait.
        fortuneWheelTimer.Start(double(std::max<qint64>(0, account->FortuneWheelNextSpin().RemainingTime())));
    }
}

}  // namespace tessel::rewards
