#pragma once

#include "platform/scene/widgets/Picture.h"

namespace tessel {

/// A tiled picture that scrolls sideways by itself.
class UVAnimControls : public Picture {
    Q_OBJECT
    QML_ELEMENT
    /// Tiles per second.
    SCENE_VALUE(float, textureUVChangeAmount, 0.02f);
    SCENE_VALUE(float, textureUVChangeTimeInterval, 0.01f);

protected:
    void OnFrame() override;

private:
    double textureUVChangeTime = 0;
};

}  // namespace tessel
