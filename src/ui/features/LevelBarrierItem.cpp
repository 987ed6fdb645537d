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
    const std::optional<FeatureParameters> parameters = ServerParameters();
    requiredLevel = parameters ? std::optional(parameters->RequiredLevel()) : std::nullopt;
    UpdateItem();
}

void LevelBarrierItem::UpdateItem(int level) {
    requiredLevel = level;
    UpdateItem();
}

void LevelBarrierItem::UpdateItem() {
    if (!requiredLevel) return;
    const bool isUnlocked = *requiredLevel < GameManager::Account()->Level();
    if (lockedText) lockedText->SetMarkup(Localization::GetText(localizationKey, {*requiredLevel}));
    for (QQuickItem* item : unlockedItems) Scene::SetActive(item, isUnlocked);
    for (QQuickItem* item : lockedItems) Scene::SetActive(item, !isUnlocked);
    (isUnlocked ? onUnlock : onLock).Execute();
}

void LevelBarrierItem::OnAddReward(const BaseOfRewardResponse& reward) {
    if (reward.RewardType() == REWARD_CLAIM_TYPES::LEVEL_UP) UpdateItem();
}

}  // namespace tessel
