/*
 * Sets which buttons respond and which openings are highlighted, and animates three holders in and
 * out as the turn changes. UpdateAnimStatus first activates the panel, then passes each holder
 * through UpdateTurn.
 */
#include "games/okey/panels/Okey101RightPanel.h"

#include "platform/scene/animation/Tween.h"

namespace tessel::okey {

void Okey101RightPanel::UpdateButtons(const ButtonStates& buttons) {
    pairOpenHandButton->SetInteractable(buttons.pairOpenHand);
    runSetOpenHandButton->SetInteractable(buttons.runSetOpenHand);
    meldingButton->SetInteractable(buttons.meld);
    moveBackButton->SetInteractable(buttons.moveBack);
    Scene::SetActive(pairOpenHandButtonHighlight, buttons.pairOpenHandHighlight);
    Scene::SetActive(runSetOpenHandButtonHighlight, buttons.runSetOpenhandHighlight);
}

void Okey101RightPanel::UpdateAnimStatus(bool status, float animTime) {
    PanelStatus(true);
    UpdateTurn(rightButtonHolder, status, animTime);
    // With a time of 0 the middle holder appears at once when the turn starts, yet it takes the
    // full time to leave.
    UpdateTurn(middleButtonHolder, status, status ? 0 : animTime);
    UpdateTurn(upTimerHolder, status, animTime);
}

void Okey101RightPanel::UpdateTurn(SceneNode* holder, bool status, float animTime) const {
    // Tweens left from an earlier change would fight the new ones over scale and opacity. Touches
    // switch at once, without waiting for the animation.
    Tweens::KillAll(holder);
    Tweens::Scale(holder, status ? myTurnScale : defaultTurnScale, animTime);
    Tweens::Fade(holder, status ? 1 : 0, animTime / 2);
    holder->SetInteractable(status);
    holder->SetBlocksTouches(status);
}

QQuickItem* Okey101RightPanel::GetButtonRects(Buttons btn) const {
    switch (btn) {
        case Buttons::RUN_SET_OPEN_HAND: return runSetOpenHandButton;
        case Buttons::PAIR_OPEN_HAND: return pairOpenHandButton;
        case Buttons::MELDING: return meldingButton;
        default: return moveBackButton;
    }
}

}  // namespace tessel::okey
