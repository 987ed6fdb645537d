/*
 * Shows the outcome of one game as an icon and a localized word, both set through SetWinStatus.
 */
#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/scene/widgets/Picture.h"

namespace tessel::social {

/// One recent game: won or lost.
class StatisticLastGame : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, icon);
    SCENE_VALUE(QString, winSprite, "icons/check");
    SCENE_VALUE(QString, loseSprite, "icons/close");
    SCENE_REF(LocalizationText, localizationText);
    SCENE_STATE(bool, isWin, SetIsWin, false);

public:
    // A marker may be reused for another game, so one call overwrites the flag, the icon and the
    // text together.
    void SetWinStatus(bool isWon) {
        SetIsWin(isWon);
        icon->SetSprite(isWon ? winSprite : loseSprite);
        localizationText->SetKeyAndParams(isWon ? "STATISTIC_WIN" : "STATISTIC_LOSE", {});
    }
};

}  // namespace tessel::social
