/*
 * Runs the countdown bonus, lets the player collect the current step of a ladder of rewards, and
 * draws that ladder. The base class listens to the account's timer and hands each change to the
 * UpdateAddictionCounterTimeText of the concrete view. A click opens the claim screen, whose
 * callback sends the request; the answer reaches OnSetBonus, which unlocks the next click. The
 * remaining time and the current step are read from the account each time, not kept here.
 */
#include "rewards/bonuses/AddictionCounter.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/localization/Localization.h"
#include "app/timers/Timer.h"
#include "net/SFSObserver.h"
#include "platform/system/Log.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "rewards/hub/RewardClaimItem.h"
#include "rewards/reward_claim/RewardClaimMenu.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::rewards {

double AddictionCounterBase::BonusRemainingTime() {
    return GameManager::Account()->AddictionCounterTimer().CurrentTime();
}

bool AddictionCounterBase::IsClaimed() {
    return BonusRemainingTime() > 0 || GameManager::Account()->IsAddictionCounterInProgress();
}

// For example, 3,725,000 ms is 3725 whole seconds and reads 62:05. Fractions are dropped, so the
// last second reads 00:00 before the text turns to the collect label.
QString AddictionCounterBase::GetAddictionCounterTimeText() {
    const double left = BonusRemainingTime();
    if (left <= 0) return Localization::GetText("COLLECT");
    const qint64 seconds = qint64(left / 1000);
    return QString("%1:%2").arg(seconds / 60, 2, 10, QChar('0')).arg(seconds % 60, 2, 10, QChar('0'));
}

void AddictionCounterBase::OnActivated() {
    // OnSetBonus is virtual, so this base pointer still reaches an override such as the one in the
    // rewards tab.
    SFSObserver::Instance().OnSetBonus.AddListener(this, &AddictionCounterBase::OnSetBonus);
    SFSObserver::Instance().OnSetAccount.AddListener(this, &AddictionCounterBase::FollowTimer);
    isrequestInProgress = false;
    FollowTimer();
}

void AddictionCounterBase::OnDeactivated() {
    if (GameManager::IsApplicationQuit()) return;
    SFSObserver::Instance().OnSetBonus.RemoveListener(this, &AddictionCounterBase::OnSetBonus);
    SFSObserver::Instance().OnSetAccount.RemoveListener(this, &AddictionCounterBase::FollowTimer);
    StopFollowingTimer();
}

// The text changes exactly when the account's timer ticks or ends, and a new account brings a new timer.
void AddictionCounterBase::FollowTimer() {
    // Dropping the old timer first keeps a repeated call, on activation or on a new account, from
    // adding the same listeners twice.
    StopFollowingTimer();
    followedAccount = GameManager::Account();
    if (const auto account = followedAccount.lock()) {
        account->AddictionCounterTimer().OnElapsedEvent.AddListener(this, &AddictionCounterBase::OnTimerChanged);
        account->AddictionCounterTimer().OnTimeOverEvent.AddListener(this, &AddictionCounterBase::OnTimerChanged);
    }
    UpdateAddictionCounterTimeText();
}

void AddictionCounterBase::StopFollowingTimer() {
    // The weak pointer does not keep the followed account alive. The exchange empties it, so a
    // second call finds nothing to remove.
    if (const auto account = std::exchange(followedAccount, {}).lock()) {
        account->AddictionCounterTimer().OnElapsedEvent.RemoveListener(this, &AddictionCounterBase::OnTimerChanged);
        account->AddictionCounterTimer().OnTimeOverEvent.RemoveListener(this, &AddictionCounterBase::OnTimerChanged);
    }
}

void AddictionCounterBase::OnTimerChanged() {
    UpdateAddictionCounterTimeText();
}

void AddictionCounterBase::OnSetBonus(const AddictionCounterResponse&) {
    isrequestInProgress = false;
    if (BonusRemainingTime() <= 0) Log::Error("Set bonus not ready yet");
}

// Refuses while the countdown runs or an earlier click is still open. The flag is set before the
// claim screen opens and is cleared by OnSetBonus or by the next activation. Nothing is sent here:
// the request leaves from OnClaim, which captures nothing and so does not depend on this node
// still existing.
bool AddictionCounterBase::OnGetBonusBtnClicked() {
    if (BonusRemainingTime() > 0 || isrequestInProgress) return false;
    const auto& ladder = GameManager::OnlineGameSettings()->AddictionCounter().Items();
    const int step = GameManager::Account()->AddictionCounterIndex();
    // A step outside the ladder has no reward to hand out.
    if (step < 0 || size_t(step) >= ladder.size()) return false;
    AudioManager::Play(SOUNDS::BALANCE_UPDATE);
    isrequestInProgress = true;
    RewardClaimMenu::Args args(ladder[step].reward);
    args.OnClaim = [] {
        AddictionCounterRequest().Send();
        if (GameManager::Account()->AddictionCounterTimer().CurrentTime() > 0) {
            Log::Error("There is time to collect addiction counter reward but collect button is enable");
        }
    };
    MenuManager::NavigateTo(Menus::RewardClaim, args);
    return true;
}

// With a current index of 2, steps 0 and 1 are COLLECTED, step 2 is NEXT_COLLECT and step 3 is
// AFTER_NEXT_COLLECT.
AddictionCounterItem::STEP_STATE AddictionCounterItem::StateOf(int stepIndex, int currentIndex) {
    if (stepIndex == currentIndex) return STEP_STATE::NEXT_COLLECT;
    return stepIndex < currentIndex ? STEP_STATE::COLLECTED : STEP_STATE::AFTER_NEXT_COLLECT;
}

void AddictionCounterItem::SetItemData(const AddictionCounterSettingsModel::Item& step) {
    const STEP_STATE state = StateOf(step.index, GameManager::Account()->AddictionCounterIndex());
    SetStepState(int(state));
    if (state == STEP_STATE::NEXT_COLLECT)
        nextCollectInfoText->SetKeyAndParams("ADDICTION_COUNTER.CHIPS", {step.reward.Value()});
    if (state == STEP_STATE::AFTER_NEXT_COLLECT) {
        afterNextCollectInfoText->SetKeyAndParams("ADDICTION_COUNTER.CHIPS", {step.reward.Value()});
    }
}

// Creates the pool on the first call and takes one item from it for each step. It does not remove
// earlier items, so callers run Clear first or the ladder would be listed twice.
void RewardSteps::Show() {
    if (!itemPool) itemPool.emplace(stepTemplate, stepParent, 5, 5, true);
    for (const auto& step : GameManager::OnlineGameSettings()->AddictionCounter().Items()) {
        itemPool->GetObject<AddictionCounterItem>()->SetItemData(step);
    }
}

void RewardSteps::Clear() {
    if (itemPool) itemPool->ResetObjects();
}

void AddictionCounterRewardTabInfo::OnActivated() {
    AddictionCounterBase::OnActivated();
    rewardClaimItem->SetCollectFunc([this] { return OnGetBonusBtnClicked(); });
    rewardSteps->Clear();
    rewardSteps->Show();
}

void AddictionCounterRewardTabInfo::OnDeactivated() {
    AddictionCounterBase::OnDeactivated();
    rewardSteps->Clear();
}

// The ladder is rebuilt so that each step's state is worked out again from the account's current
// index.
void AddictionCounterRewardTabInfo::OnSetBonus(const AddictionCounterResponse& answer) {
    rewardSteps->Clear();
    rewardSteps->Show();
    AddictionCounterBase::OnSetBonus(answer);
}

void AddictionCounterRewardTabInfo::UpdateAddictionCounterTimeText() {
    rewardClaimItem->SetIsClaimed(IsClaimed());
    rewardClaimItem->SetCollectBtnText(GetAddictionCounterTimeText());
}

}  // namespace tessel::rewards
