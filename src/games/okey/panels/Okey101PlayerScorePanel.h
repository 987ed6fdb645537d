#pragma once

#include "app/localization/LocalizationText.h"
#include "table/seats/PlayerActorOkeySubModule.h"

namespace tessel::okey {

/// What a seat has opened with, a digit to a cell; before that, whether it goes for pairs.
class Okey101PlayerScorePanel : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(PlayerActorOkeySubModule, subModule);
    /// The row of cells, which is as wide as those that show.
    SCENE_REF(QQuickItem, rect);
    SCENE_REF(QQuickItem, unitsDigitGO);
    SCENE_REF(QQuickItem, pairGO);
    SCENE_REF(Label, cellText_1);
    SCENE_REF(LocalizationText, cellText_2);
    SCENE_REF(LocalizationText, cellText_3);

public:
    void SetUserProfileScore(const PlayerActorOkeySubModule& playerActorSubModule);

protected:
    void OnCreated() override;

private:
    void UpdateDigitAmountUI(int digitAmount) { Scene::SetActive(unitsDigitGO, digitAmount == 3); }
};

}  // namespace tessel::okey
