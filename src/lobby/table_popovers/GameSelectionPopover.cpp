/*
 * Swaps the lobby's middle panel for the popover and back, moving the button between two parents
 * as it does so.
 */
#include "lobby/table_popovers/GameSelectionPopover.h"

namespace tessel::lobby {

void GameSelectionPopover::Rearrange(bool isShown) {
    SetGameSelectionBtnParent(isShown);
    SetMidPanelVisibility(!isShown);
    ChangeArrowDirection();
}

void GameSelectionPopover::SetGameSelectionBtnParent(bool isShown) {
    gameSelectionBtnTrans->SetParent(isShown ? parentTransForGameSelectionBtn : gameSelectionBtnOriginalParentTrans,
                                     true);
}

void GameSelectionPopover::SetMidPanelVisibility(bool setVisible) {
    midPanelCanvasGroup->SetAlpha(setVisible ? 1 : 0);
    // Transparency alone would leave the unseen panel taking touches.
    midPanelCanvasGroup->SetBlocksTouches(setVisible);
}

void GameSelectionPopover::ChangeArrowDirection() {
    // Turns from wherever the arrow stands, 0 to 180 and 180 to 0, so showing and hiding must
    // alternate.
    Scene::SetRotation(arrowImgTrans, {0, 0, std::fmod(Scene::Rotation(arrowImgTrans).z() + 180, 360.0f)});
}

}  // namespace tessel::lobby
