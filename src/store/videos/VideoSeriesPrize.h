#pragma once

#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Picture.h"
#include "protocol/products/ProductItem.h"

namespace tessel::store {

/// One step of the video series.
class VideoSeriesPrize : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, prizeTxt);
    /// Shows the first product.
    SCENE_OPTIONAL(Picture, icon);
    SCENE_REF(QQuickItem, completeGO);
    SCENE_REF(QQuickItem, shineEffectGO);

public:
    enum class RewardedStatus { AVAILABLE, NEXT_IN_LINE, ALREADY_REWARDED };

    void SetReward(const std::vector<ProductItem>& items);
    void SetState(RewardedStatus status);
};

}  // namespace tessel::store
