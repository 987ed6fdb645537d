#pragma once

#include "rewards/scratch/ScratchableArea.h"

namespace tessel::rewards {

/// One spot of a card: the surface picture and the area that rubs it away.
class ScratchableAreaParent : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(tessel::rewards::ScratchableArea, area);
    SCENE_REF(Picture, image);
    SCENE_VALUE(QString, eraseTexture);

public:
    /// The foil, which the card sets by its kind.
    SCENE_VALUE(QString, scratchSurfaceSprite);

    ScratchableArea& Area() const { return *area; }
    Picture& ScratchImage() const { return *image; }
    void CheckDependencies() { area->CheckDependencies(scratchSurfaceSprite, eraseTexture, image); }
};

}  // namespace tessel::rewards
