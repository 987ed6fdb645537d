#pragma once

#include "platform/scene/widgets/Button.h"

namespace tessel::okey {

/// The switch that keeps the opened groups large during the others' turns.
class Okey101ExpandPanel : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    /// Chooses the icon.
    SCENE_STATE(bool, currentCellExpandMode, SetCurrentCellExpandMode, false);

public:
    SCENE_REF(Button, button);

    void SetStatus(bool status) { SetActive(status); }
    void UpdateUI(bool status) { SetCurrentCellExpandMode(status); }
    bool CurrentCellExpandMode() const { return currentCellExpandMode; }
    /// What the player chose, until the app closes.
    bool PlayerPrefExpadMode() const { return playerPrefExpadMode; }
    void SetPlayerPrefExpadMode(bool isExpanded) { playerPrefExpadMode = isExpanded; }

private:
    bool playerPrefExpadMode = false;
};

}  // namespace tessel::okey
