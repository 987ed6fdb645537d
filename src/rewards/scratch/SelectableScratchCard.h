/*
 * Holds what a fan card shows as scene states, which Setup fills together, and the link by which
 * its click reaches the controller.
 */
#pragma once

#include "platform/scene/widgets/Button.h"
#include "rewards/scratch/ScratchCardArgsByType.h"

namespace tessel::rewards {

// Declared only, since the controller's header includes this one.
class SelectScratchCardController;

/// One card of the face-down fan, dressed like the card that was bought.
class SelectableScratchCard : public Button {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("rewards/scratch/SelectScratchCardController.h")
    SCENE_LIST(tessel::rewards::ScratchCardArgsByType, args);
    SCENE_OPTIONAL(tessel::rewards::SelectScratchCardController, controller);
    // The card's place in the controller's selectableScratches; a wrong value would bring another
    // card to the middle.
    SCENE_VALUE(int, index, 0);

public:
    SCENE_STATE(int, spotCount, SetSpotCount, 0);
    SCENE_STATE(QString, cardSprite, SetCardSprite);
    SCENE_STATE(QString, surfaceSprite, SetSurfaceSprite);
    SCENE_STATE(QString, slotSprite, SetSlotSprite);
    SCENE_STATE(double, cardHeight, SetCardHeight, 346);
    SCENE_STATE(double, slotSize, SetSlotSize, 104);
    SCENE_STATE(double, spacing, SetSpacing, 8);

    // Shows nothing by itself: the next Setup reads the sprites from this list.
    void SetLooks(QList<ScratchCardArgsByType*> looks) { args = std::move(looks); }
    void Setup(int itemCount, SCRATCH_CARD_TYPE type, double size, double gap, double height);
    void OnClickSelectCard();

protected:
    void OnCreated() override;
};

}  // namespace tessel::rewards
