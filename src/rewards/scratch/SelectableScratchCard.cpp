/*
 * Dresses a card of the fan for a given card type and passes its clicks to the controller together
 * with its index.
 */
#include "rewards/scratch/SelectableScratchCard.h"

#include "rewards/scratch/SelectScratchCardController.h"

namespace tessel::rewards {

void SelectableScratchCard::OnCreated() {
    OnClick.AddListener(this, &SelectableScratchCard::OnClickSelectCard);
}

void SelectableScratchCard::Setup(int itemCount, SCRATCH_CARD_TYPE type, double size, double gap, double height) {
    SetSlotSize(size);
    SetSpacing(gap);
    // A type with no entry in args leaves the earlier sprites in place; the sizes and the spot
    // count still change.
    if (const ScratchCardArgsByType* looks = ArgsOf(args, type)) {
        SetCardSprite(looks->cardBackgroundSprite);
        SetSurfaceSprite(looks->surfaceSprite);
        SetSlotSprite(looks->slotBackground);
    }
    SetCardHeight(height);
    SetSpotCount(itemCount);
}

void SelectableScratchCard::OnClickSelectCard() {
    if (controller) controller->OnSelectScratch(index);
}

}  // namespace tessel::rewards
