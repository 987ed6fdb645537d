#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/scene/widgets/Picture.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel::lobby {

/// How the tournament is played: its game, its prize, its stages and its lives.
class KnockOutRulesMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LocalizationText, gameTypeRule);
    SCENE_REF(LocalizationText, rewardRule);
    SCENE_REF(LocalizationText, missionRule);
    SCENE_REF(LocalizationText, lifeRule);
    SCENE_REF(Picture, gameTypeIcon);

protected:
    void OnAfterShow(Callback onComplete, const std::any& param) override;
};

}  // namespace tessel::lobby
