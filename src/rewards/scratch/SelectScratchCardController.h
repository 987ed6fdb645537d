#pragma once

#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/animation/Tween.h"
#include "rewards/scratch/SelectableScratchCard.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel::rewards {

class ScratchCardManager;

NAMED_ENUM(SCRATCH_CARDS_STATES, FAKE_CARDS = 0, SCRATCH_CARD = 1);

/// Deals a fan of face-down cards from below and brings the one that the player picks to the middle.
class SelectScratchCardController : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("rewards/scratch/ScratchCardManager.h")
    SCENE_REF(tessel::rewards::ScratchCardManager, scratchCardManager);
    SCENE_LIST(tessel::rewards::SelectableScratchCard, selectableScratches);
    /// The cards' common parent, which the fan shrinks.
    SCENE_REF(SceneNode, fan);
    /// Over SCRATCH_CARDS_STATES.
    SCENE_REF(UIUpdaterByState, scratchCardsStates);
    SCENE_REF(ClipAnimator, selectHandAnimator);
    SCENE_VALUE(float, selectCardTime, 0.5f);

public:
    void StartAnim();
    void OnSelectScratch(int index);
    bool IsClicked() const { return isClicked; }

private:
    void MoveAnchoredY(float additionalY, float time, Callback onComplete, int excludeIndex = -1);
    void SetButtons(bool on);

    std::vector<Tween> sequences;
    std::vector<float> currentAnchoredYPositions;
    bool isClicked = true;
};

}  // namespace tessel::rewards
