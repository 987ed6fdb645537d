/*
 * Moves the horizontal offset on and wraps it at one whole tile, where the pattern repeats: 1.01
 * becomes 0.01.
 */
#include "ui/effects/UVAnimControls.h"

#include "platform/system/Clock.h"

namespace tessel {

void UVAnimControls::OnFrame() {
    if (Clock::GameSeconds() <= textureUVChangeTime) return;
    SetTileOffset({std::fmod(tileOffset.x() + textureUVChangeAmount * Clock::DeltaSeconds(), 1.0), tileOffset.y()});
    textureUVChangeTime = Clock::GameSeconds() + textureUVChangeTimeInterval;
}

}  // namespace tessel
