#include "rewards/fortune_wheel/FortuneWheelItem.h"

#include "platform/scene/Scene.h"
#include "ui/sprites/UICommonSprites.h"

namespace tessel::rewards {

void FortuneWheelItem::SetArgs(const FortuneWheelItemModel& item, QColor color, float sliceAngle, int index) {
    // Slices go round clockwise from the top; the disc turns counter-clockwise to bring one under the pointer.
    Scene::SetRotation(this, {0, 0, -float(index) * sliceAngle});
    rewardIcon->SetSprite(UICommonSprites::GetSpriteByProduct(rewardTypes, item.ProductItem().ProductType()));
    rewardText->SetMarkup(item.ProductItem().ToStringProductValue(false, false, false));
    image->SetColor(item.color.value_or(color));
    Scene::SetRotation(valueItemsPivot, {0, 0, -sliceAngle / 2});
    SetIsSelected(true);
    SetFillAmount(sliceAngle / 360);
}

void FortuneWheelItem::SetFillAmount(float amount) {
    image->SetFillAmount(amount);
    blackFilter->SetFillAmount(amount);
}

}  // namespace tessel::rewards
