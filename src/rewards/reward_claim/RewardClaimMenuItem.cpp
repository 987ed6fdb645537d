/*
 * Dresses one reward cell and later sends a copy of its icon flying to a target. SetData has to
 * come before MoveToTarget, which reads the reference and the particle sprite stored there.
 */
#include "rewards/reward_claim/RewardClaimMenuItem.h"

#include "app/GameManager.h"
#include "platform/scene/animation/Tween.h"
#include "ui/sprites/UICommonSprites.h"

namespace tessel::rewards {

void RewardClaimMenuItem::SetData(ItemReferencesForReward* looks, const ProductItem& product) {
    reference = looks;
    const Sprite sprite = GameManager::UiCommonSprites()->GetProductSprite(product.ProductType());
    icon->SetSprite(sprite);
    iconRep->SetSprite(sprite);
    iconRep->SetActive(false);
    // A cell can be used again, so tweens left from its last flight are stopped before they move
    // the new icon.
    Tweens::KillAll(iconRep);

    // Comes before IsUseParticle, which looks at this sprite.
    SetParticleSprite(looks->material);
    particleSystem->SetActive(IsUseParticle());
    iconBg->SetSprite(looks->iconBg);
    iconBg->SetActive(!looks->iconBg.isEmpty());
    valueText->SetMarkup(product.ToStringProductValue(true, false, true));
    valueText->SetColor(looks->textColor);
    animator->Play(looks->animatorController);
}

void RewardClaimMenuItem::MoveToTarget() {
    if (IsUseParticle()) particleSystem->Play();
    iconRep->SetActive(true);
    Scene::SetCanvasPosition(iconRep, Scene::CanvasPosition(icon));
    iconRep->SetScale(0.7f);

    const QQuickItem* goal = reference->iconRepTargetPos;
    const QVector2D target = Scene::CanvasToPosition(iconRep, goal ? Scene::CanvasPosition(goal) : QVector2D());
    // With the default 0.6 seconds, x is at 1.2 times its way after 0.18 seconds and then comes
    // back to the target. Y has no such curve, so the path bends.
    const KeyCurve overshoot({{0, 0}, {0.3f, 1.2f}, {1, 1}});
    Tweens::Scale(iconRep, 0.0f, repIconsMovementTime).SetEase(Ease::InExpo);
    Tweens::MoveX(iconRep, target.x(), repIconsMovementTime).SetEase(overshoot);
    Tweens::MoveY(iconRep, target.y(), repIconsMovementTime);
}

}  // namespace tessel::rewards
