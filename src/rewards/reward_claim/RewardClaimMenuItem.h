#pragma once

#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/animation/ParticleEmitter.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Picture.h"
#include "protocol/products/ProductItem.h"

namespace tessel::rewards {

NAMED_ENUM(PRODUCT_CLUSTER, CHIP = 0, OTHER = 2, TESSEL_MONEY = 3);

/// How the cells of one cluster of products look, and where their icons fly.
class ItemReferencesForReward : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_ENUM(PRODUCT_CLUSTER, productCluster, PRODUCT_CLUSTER::CHIP);
    /// The middle of the screen when left out.
    SCENE_OPTIONAL(QQuickItem, iconRepTargetPos);
    SCENE_VALUE(QString, iconBg);
    /// A clip of the cell's animator.
    SCENE_VALUE(QString, animatorController);
    /// The particles' sprite; empty for none.
    SCENE_VALUE(QString, material);
    SCENE_VALUE(QColor, textColor);
};

/// One product on the collect screen.
class RewardClaimMenuItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, iconBg);
    SCENE_REF(Picture, icon);
    /// The copy of the icon that flies away.
    SCENE_REF(Picture, iconRep);
    SCENE_REF(ParticleEmitter, particleSystem);
    SCENE_REF(ClipAnimator, animator);
    SCENE_REF(Label, valueText);
    SCENE_VALUE(float, repIconsMovementTime, 0.6f);
    SCENE_STATE(QString, particleSprite, SetParticleSprite);

public:
    void SetData(ItemReferencesForReward* looks, const ProductItem& product);
    void MoveToTarget();

private:
    bool IsUseParticle() const { return !particleSprite.isEmpty(); }

    QPointer<ItemReferencesForReward> reference;
};

}  // namespace tessel::rewards
