#pragma once

#include "ui/badges/UIBadge.h"

namespace tessel {

class UserEnterExitRoomViewModel;

/// Counts the people who are watching the table.
class SpectatorBadge : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL(UIBadge, spectatorBadge);

public:
    void UpdateSpectatorBadge();

protected:
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    void OnUserEnterExit(const UserEnterExitRoomViewModel& e);

    Subscriptions listening;
};

}  // namespace tessel
