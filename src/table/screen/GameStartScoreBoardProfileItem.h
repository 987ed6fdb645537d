#pragma once

#include "table/scores/ScoreBoardProfileItems.h"

namespace tessel {

/// A seat's name on its colour, in the line-up before a game.
class GameStartScoreBoardProfileItem : public BaseOfScoreBoardProfileItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, nameText);
    SCENE_STATE(bool, isTaken, SetIsTaken, false);

protected:
    void PlayerUpdate() override;
};

}  // namespace tessel
