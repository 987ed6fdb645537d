#pragma once

#include "platform/scene/widgets/RecyclingList.h"
#include "table/scores/ScoreboardItem.h"
#include "ui/states/UIUpdaterByState.h"
#include "ui/tabs/UITabItem.h"

namespace tessel {

/// The signs over the two figures of each column, in the games that have two.
class ScoreBoardIconTitle : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    /// By the name of the game type.
    SCENE_VALUE(QVariantMap, uiConfigsByGameType);
    SCENE_STATE(QString, secondColumnImage, SetSecondColumnImage);

public:
    void UpdateUI();

protected:
    void OnActivated() override { UpdateUI(); }
};

/// The scores of every round so far, their totals, and where the game ends.
class ScoreBoardTab : public UITabItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ScoreboardItem, totalScores);
    SCENE_REF(RecyclingList, roundList);
    SCENE_REF(QQuickItem, scoreIconsTitle);
    /// Follows GAME_FINISH_TYPE.
    SCENE_REF(UIUpdaterByState, scoreStates);
    SCENE_REF(LocalizationText, minScore);
    SCENE_REF(LocalizationText, maxScore);
    SCENE_REF(LocalizationText, roundCount);

public:
    void UpdateScores();

protected:
    void OnShow() override;
    void OnHide() override { listening.Clear(); }

private:
    Subscriptions listening;
};

}  // namespace tessel
