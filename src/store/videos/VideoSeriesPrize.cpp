/*
 * Fills one prize of the series: the text names all its products, the picture shows only the
 * first. Its state appears through two objects, and both are hidden while the prize is merely
 * AVAILABLE.
 */
#include "store/videos/VideoSeriesPrize.h"

#include "app/GameManager.h"
#include "ui/sprites/UICommonSprites.h"

namespace tessel::store {

void VideoSeriesPrize::SetReward(const std::vector<ProductItem>& items) {
    prizeTxt->SetMarkup(ProductItemUtils::ToStringProductGroup(items));
    if (icon)
        icon->SetSprite(items.empty() ? Sprite()
                                      : GameManager::UiCommonSprites()->GetProductSprite(items.front().ProductType()));
}

void VideoSeriesPrize::SetState(RewardedStatus status) {
    Scene::SetActive(completeGO, status == RewardedStatus::ALREADY_REWARDED);
    Scene::SetActive(shineEffectGO, status == RewardedStatus::NEXT_IN_LINE);
}

}  // namespace tessel::store
