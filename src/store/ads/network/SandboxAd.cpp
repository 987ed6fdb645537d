/*
 * Runs the sandbox ad and tells the caller on closing whether the reward was earned.
 */
#include "store/ads/network/SandboxAd.h"

#include "platform/scene/animation/Tween.h"

namespace tessel::store {

void SandboxAd::Play(bool rewarded, std::function<void(bool)> onClosed) {
    SetIsRewarded(rewarded);
    if (rewarded)
        Tweens::Value(this, 0, 1, videoSeconds, [this](float share) { SetWatchedShare(share); }).SetEase(Ease::Linear);
    closeButton->OnClick.AddListener(this, [this, onClosed = std::move(onClosed)] {
        Destroy();
        // Closed after 6 of 7.5 seconds, the share is 0.8 and nothing is earned.
        onClosed(watchedShare >= 1);
    });
}

}  // namespace tessel::store
