#pragma once

#include "table/cards/GamePlacement.h"

namespace tessel {

/// The kind of groups that an Okey 101 area holds, or that a seat has opened with.
NAMED_ENUM(CellType, None = 0, RunSetGroupCell = 1, PairGroupCell = 2);

/// What a seat knows of its Okey hand.
class PlayerActorOkeySubModule : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_STATE(int, openedHandPointOkey101, SetOpenedHandPoint101, 0);
    SCENE_STATE(bool, isGoingPair, SetIsGoingPair, false);
    SCENE_REF(GamePlacement, okeyPlayCardPlacement);

    int OpenedHandPoint101() const { return openedHandPointOkey101; }
    bool IsGoingPair() const { return isGoingPair; }

    void Reset() {
        SetIsGoingPair(false);
        SetOpenedHandPoint101(0);
        cellType = CellType::None;
    }

    /// Only the first opening of a hand counts.
    void SetSubModule(int openedHandPoint101, CellType openedWith) {
        if (cellType != CellType::None) return;
        SetIsGoingPair(openedWith == CellType::PairGroupCell);
        SetOpenedHandPoint101(openedHandPoint101);
        cellType = openedWith;
    }

    CellType cellType = CellType::None;
};

}  // namespace tessel
