#pragma once

#include "table/scores/ScoreBoardProfileItems.h"
#include "table/scores/ScoreboardItem.h"

namespace tessel {

/// Puts the right seats over the score columns. Partners stand side by side.
class ScoreProfileSetter : public SceneNode {
    Q_OBJECT
    QML_ANONYMOUS
    /// Between the columns.
    SCENE_LIST(QQuickItem, lines);

public:
    SCENE_LIST(BaseOfScoreBoardProfileItem, scoreProfileItems);
    SCENE_STATE(int, seatCount, SetSeatCount, 4);
    SCENE_STATE(int, columnCount, SetColumnCount, 4);

    virtual void SetProfiles();

protected:
    void OnActivated() override { SetProfiles(); }

    int SeatsPerColumn() const { return seatCount / columnCount; }
};

/// The faces of the scoreboard, and the colours behind its totals.
class ScoreboardProfileSetter : public ScoreProfileSetter {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(Picture, totalScoresImages);

public:
    void SetProfiles() override;
};

/// The strip of totals on the table, with one colour for each column.
class GameHudScoreProfileSetter : public ScoreProfileSetter {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ScoreboardItem, scoreboard);

public:
    void SetProfiles() override;

protected:
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    Subscriptions listening;
};

}  // namespace tessel
