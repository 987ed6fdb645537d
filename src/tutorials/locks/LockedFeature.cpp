/*
 * Shows a lock while the account's level is below the required one. LockFeatureByTutorial reads
 * that level from the server's settings and hands it to its LockedFeature; both check again on
 * level-up rewards, but only while active.
 */
#include "tutorials/locks/LockedFeature.h"

#include "app/GameManager.h"
#include "app/toasts/InGameNotification.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/rewards/RewardClaims.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/settings/TutorialViewModel.h"

namespace tessel::tutorials {

void LockedFeature::ShowLockNotification(int level) {
    InGameNotification::AddWithLocalizationUnique("TUTORIAL.GENERAL.LOCK_NOTIFICATION", SOUNDS::NOTIFICATION_BAR,
                                                  {level});
}

void LockedFeature::SetLevel(int value) {
    localizationText->SetParams({value});
    // Stored before UpdateLevel, which compares against it.
    level = value;
    UpdateLevel();
}

void LockedFeature::UpdateLevel() {
    // The required level itself opens the feature: with 5, an account at level 4 sees the lock and
    // one at 5 does not.
    SetActive(GameManager::Account()->Level() < level);
}

void LockedFeature::OnActivated() {
    listening.Add(SFSObserver::Instance().OnAddNewReward, this, &LockedFeature::OnAddNewReward);
}

void LockedFeature::OnAddNewReward(const BaseOfRewardResponse& reward) {
    if (reward.RewardType() == REWARD_CLAIM_TYPES::LEVEL_UP) UpdateLevel();
}

int LockFeatureByTutorial::LevelOf(TUTORIAL_TYPES type) {
    const auto& tutorials = GameManager::OnlineGameSettings()->Tutorials();
    const auto entry = std::ranges::find(tutorials, type, &TutorialViewModel::TutorialType);
    return entry != tutorials.end() ? entry->Level() : 0;
}

void LockFeatureByTutorial::OnActivated() {
    // Level-ups that came while this was inactive went unheard, so the lock is brought up to date
    // before listening again.
    UpdateLevel();
    listening.Add(SFSObserver::Instance().OnAddNewReward, this, &LockFeatureByTutorial::OnAddReward);
}

void LockFeatureByTutorial::OnAddReward(const BaseOfRewardResponse& reward) {
    if (reward.RewardType() == REWARD_CLAIM_TYPES::LEVEL_UP) UpdateLevel();
}

}  // namespace tessel::tutorials
