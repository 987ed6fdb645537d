#pragma once

#include "app/localization/LocalizationText.h"
#include "table/seats/PlayerActorOkeySubModule.h"

namespace tessel::okey {

/// What my rack is worth against what it takes to open; once I have opened, what the rack would cost me.
class Okey101ScorePanel : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, runSetBorder);
    SCENE_REF(LocalizationText, locTextPairBorder);
    SCENE_REF(LocalizationText, locTextGroupScore);
    SCENE_REF(LocalizationText, locTextPairScore);
    /// Holds the two borders.
    SCENE_REF(QQuickItem, upperScorePanelGO);

public:
    void SetBoardGroupsScore(int runSetScore, int runSetBorderScore, int pairSetScore, int pairBorderScore,
                             CellType cellType, int punishmentScore);
    /// They matter only until I have opened.
    void ShowBorders(bool isShown) { Scene::SetActive(upperScorePanelGO, isShown); }

protected:
    void OnActivated() override { ShowBorders(true); }

private:
    /// One line of the score: before opening, the score against its border; after, the rack's penalty.
    static void UpdateLocKey(LocalizationText& text, int score, int border, CellType cellType, int punishmentScore);
};

}  // namespace tessel::okey
