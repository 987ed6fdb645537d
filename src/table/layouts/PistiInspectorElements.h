#pragma once

#include "platform/scene/animation/ParticleEmitter.h"
#include "table/bluff/CanMakeBluffMenu.h"
#include "table/bluff/ResponseBluffMenu.h"
#include "table/layouts/GameInspectorElements.h"

namespace tessel {

/// The layout of the Pisti tables.
class PistiInspectorElements : public GameInspectorElements {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(ResponseBluffMenu, responseBluffPopover);
    SCENE_REF(CanMakeBluffMenu, canMakeBluffMenu);

    SCENE_REF(ParticleEmitter, groundBlast);
    /// The deck on the table, with its counter.
    SCENE_REF(QQuickItem, deckCountGO);
    SCENE_REF(Label, deckCountText);
    SCENE_LIST(Picture, deckImagesOnTable);

    /// Between two dealt cards.
    SCENE_VALUE(float, animationWaitTime, 0.08f);
    SCENE_VALUE(float, cardAnimationTime, 0.35f);
    SCENE_VALUE(float, updateDealCardDurationTime, 0.3f);
    SCENE_REF(CardArgs, cardArgs);

    SCENE_REF(GamePlacement, groundPlacement);
    /// Where the closed cards of a won pile are shown.
    SCENE_REF(GamePlacement, openCardPlacement);
    SCENE_REF(GamePlacement, dealTableDeckPlacement);
};

}  // namespace tessel
