#pragma once

#include "store/videos/RewardedVideoBtn.h"

namespace tessel::store {

/// The card among the chips that pays for a video instead of for money.
class StoreRewardedVideoItem : public RewardedVideoBtn {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LocalizationText, productTitle);

public:
    void SetStatus(bool isShown);
    void UpdateRewardTxt() override;
};

}  // namespace tessel::store
