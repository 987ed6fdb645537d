#pragma once

#include "platform/scene/animation/ClipAnimator.h"
#include "table/choices/BidBlindNilSelection.h"
#include "table/choices/BidSelection.h"
#include "table/choices/SuitSelection.h"
#include "table/layouts/GameInspectorElements.h"
#include "table/pickers/DiginCardSelectionPopover.h"
#include "table/pickers/SwapCardChangeAmountPopover.h"
#include "table/pickers/SwapCardExchangePopover.h"
#include "table/pickers/SwapCardSelectionPopover.h"

namespace tessel {

/// The layout of the Batak and Spades tables.
class BatakInspectorElements : public GameInspectorElements {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(BidSelection, bidSelection);
    SCENE_REF(BidBlindNilSelection, bidBlindNilSelection);
    SCENE_REF(SuitSelection, suitSelection);
    SCENE_REF(DiginCardSelectionPopover, digInCardSelectionPopover);
    SCENE_REF(SwapCardSelectionPopover, swapCardSelectionPopover);
    SCENE_REF(SwapCardExchangePopover, swapCardExchangePopover);
    SCENE_REF(SwapCardChangeAmountPopover, swapCardChangeAmountPopover);

    // For the tutorials' pointing hand.
    QList<BidItem*> BidBtns() const { return bidSelection->BidItems(); }
    QList<SuitItem*> SuitBtns() const { return suitSelection->SuitItems(); }

    /// The hand's parent while a popover is open.
    SCENE_REF(QQuickItem, cardParentTopOfPopover);
    SCENE_REF(GamePlacement, diggingCardPlacement);
    SCENE_REF(QQuickItem, digInCardBottomParent);

    /// Has the clips "SelectTrump" and "FirstTrump".
    SCENE_REF(ClipAnimator, trumpAnimator);
    SCENE_REF(Picture, trumpLeftImage);
    SCENE_REF(Picture, trumpRightImage);
    /// A sprite for each suit id. The two pictures show its halves.
    SCENE_VALUE(QStringList, trumpImages);

    SCENE_VALUE(float, dealCardDurationTime, 0.35f);
    SCENE_VALUE(float, updateDealCardDurationTime, 0.3f);
    SCENE_REF(CardArgs, cardArgs);

    // An opened hand.
    SCENE_VALUE(float, openHandSmallSize, 0.55f);
    SCENE_VALUE(float, openHandBigSize, 0.8f);
    SCENE_VALUE(QPointF, openHandSmallOffset, 24, 0);
    SCENE_VALUE(QPointF, openHandBigOffset, 44, 0);
    SCENE_VALUE(float, openHandBigYPivotOffset, -16);
    SCENE_VALUE(float, openHandOtherPlayerSize, 0.55f);
    SCENE_VALUE(QPointF, openHandOtherPlayerOffset, 22, 38);
};

}  // namespace tessel
