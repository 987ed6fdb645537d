#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/scene/widgets/Picture.h"
#include "protocol/table/PlayerScore.h"

namespace tessel {

/// One column of a row of scores.
class ScoreboardCell : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, scoreText);
    /// The pistis or the bags.
    SCENE_OPTIONAL(Label, pistiAndSpadesText);
    SCENE_OPTIONAL(Picture, icon);
    SCENE_STATE(bool, isWinner, SetIsWinner, false);
};

/// One round of the scoreboard, or its totals.
class ScoreboardItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL(LocalizationText, indexText);
    SCENE_OPTIONAL(QQuickItem, bg);
    SCENE_LIST(ScoreboardCell, columns);
    SCENE_STATE(int, columnCount, SetColumnCount, 4);

public:
    struct CellData {
        int score = 0;
        int pisti = 0;
        int spadesBag = 0;
        Sprite sprite;
    };

    /// Without a round, the label and the background stay as they are.
    void SetScore(const std::vector<RoundScore>& scores, std::optional<int> round = {}, int winnerPlayerId = -1,
                  bool isTotal = false);
    void SetScore(const std::vector<CellData>& data, std::optional<int> round, int winnerPlayerId, bool isTotal);

private:
    void ShowRound(int round, bool isTotal);
};

}  // namespace tessel
