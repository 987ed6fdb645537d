#pragma once

#include "games/okey/popovers/DiscardedTilesPopover.h"
#include "table/cards/GamePlacement.h"

namespace tessel::okey {

/// The parts of the layout that belong to one seat's discard pile.
class ThrowDeckArgs : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Where the tiles lie.
    SCENE_REF(GamePlacement, placement);
    SCENE_REF(DiscardedTilesPopover, popover);
    /// The pile's place for each ThrowDeck::STATE.
    SCENE_LIST(QQuickItem, stateAnchors);
    /// The frame beneath the tiles, and what lies over them.
    SCENE_REF(QQuickItem, rect);
    SCENE_REF(QQuickItem, overlapRect);
};

}  // namespace tessel::okey
