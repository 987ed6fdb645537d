/*
 * Moves the small parts of the room selection between their looks: a tab button by its selection,
 * a sliding item by its activation, and an advice panel by its text key.
 */
#include "lobby/room_selection/RoomSelectionParts.h"

#include "platform/scene/animation/Tween.h"

namespace tessel::lobby {

void RoomSelectionTabArg::State(bool isSelected) {
    btnState->SetState(isSelected ? 1 : 0);
    tabColorState->SetState(isSelected ? 1 : 0);
    if (activeParent && deactiveParent) SetParent(isSelected ? activeParent : deactiveParent, true);
    Scene::SetActive(indicator, isSelected);
}

void RoomSelectionAnimHelper::OnActivated() {
    constexpr float slideSeconds = 0.3f;
    // A slide left over from an earlier activation would go on moving y against the new one.
    Tweens::KillAll(this);
    SetPosition({Position().x(), startY});
    Tweens::MoveY(this, endY, slideSeconds);
}

void RoomSelectionInfo::Show(const QString& key) {
    SetActive(true);
    infoText->SetKeyAndParams(key, {});
}

}  // namespace tessel::lobby
