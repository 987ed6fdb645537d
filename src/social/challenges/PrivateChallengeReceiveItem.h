#pragma once

#include "platform/scene/widgets/Picture.h"
#include "social/challenges/BaseOfChallengeReceiveItem.h"

namespace tessel::social {

/// The card of an invitation to a private table, with the pot's target.
class PrivateChallengeReceiveItem : public BaseOfChallengeReceiveItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LocalizationText, jackpotTrick);
    SCENE_REF(Picture, gameTypeIcon);
    SCENE_REF(Picture, jackpotIcon);

public:
    void Show(float onScreenTime, const Challenge& challenge) override;

protected:
    void OnActivated() override;
};

}  // namespace tessel::social
