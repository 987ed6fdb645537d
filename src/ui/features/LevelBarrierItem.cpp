/*
 * Switches between locked and unlocked items by comparing the account's level with a required one.
 * Activation and level-up rewards compare again, while a language change only rewrites the note.
 */
#include "ui/features/LevelBarrierItem.h"

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/rewards/RewardClaims.h"
#include "protocol/settings/FeatureParameters.h"

namespace tessel {

void LevelBarrierItem::OnActivated() {
    listening.Add(SFSObserver::Instance().OnAddNewReward, this, &LevelBarrierItem::OnAddReward);
    // The note is written here rather than by a text of its own, so it has to follow a change of language itself.
    listening.Add(Localization::OnLanguageCodeChangeEvent(), this, &LevelBarrierItem::ShowRequiredLevel);
    // Read afresh on each activation, so a level given through `UpdateItem(int)` lasts only until
    // the next one.
    const std::optional<FeatureParameters> parameters = ServerParameters();
    requiredLevel = parameters ? std::optional(parameters->RequiredLevel()) : std::nullopt;
    UpdateItem();
}

void LevelBarrierItem::UpdateItem(int level) {
    requiredLevel = level;
    UpdateItem();
}

// Raises `onLock` or `onUnlock` on each call that has a required level, even if the state is the
// same, so listeners must bear repeats.
void LevelBarrierItem::UpdateItem() {
    // Without a required level the items stay as they are.
    if (!requiredLevel) return;
    // With a required level of 5, a player at 5 is still locked out and one at 6 is let in.
    const bool isUnlocked = *requiredLevel < GameManager::Account()->Level();
    ShowRequiredLevel();
    for (QQuickItem* item : unlockedItems) Scene::SetActive(item, isUnlocked);
    for (QQuickItem* item : lockedItems) Scene::SetActive(item, !isUnlocked);
    (isUnlocked ? onUnlock : onLock).Execute();
}

void LevelBarrierItem::ShowRequiredLevel() {
    if (lockedText && requiredLevel) lockedText->SetMarkup(Localization::GetText(localizationKey, {*requiredLevel}));
}

void LevelBarrierItem::OnAddReward(const BaseOfRewardResponse& reward) {
    if (reward.RewardType() == REWARD_CLAIM_TYPES::LEVEL_UP) UpdateItem();
}

}  // namespace tessel
