/*
 * Keeps a stage's stored state, its image and the state name that its template reads in step, by
 * sending each change through the one-argument SetState.
 */
#include "lobby/knockout/KnockoutStageItem.h"

namespace tessel::lobby {

void KnockoutStageItem::SetState(KnockOutMapStage value) {
    state = value;
    // The enum's number picks the image state, so the group's states must follow the order of
    // KnockOutMapStage.
    uiImage->SetState(int(value));
    SetStateName(EnumName(value));
}

void KnockoutStageItem::SetState(KnockOutMapStage value, int stageNumber, float percentage) {
    SetState(value);
    stageNumberText->SetText(QString::number(stageNumber));
    percentageOnPath = percentage;
}

}  // namespace tessel::lobby
