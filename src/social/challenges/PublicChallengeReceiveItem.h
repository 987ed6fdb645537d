#pragma once

#include "platform/scene/widgets/Picture.h"
#include "social/challenges/BaseOfChallengeReceiveItem.h"

namespace tessel::social {

/// The card of an invitation to a public table, with the challenger's level; a buddy's card looks warmer.
class PublicChallengeReceiveItem : public BaseOfChallengeReceiveItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, level);
    SCENE_STATE(bool, isFromBuddy, SetIsFromBuddy, false);

public:
    void Show(float onScreenTime, const Challenge& challenge) override;
};

}  // namespace tessel::social
