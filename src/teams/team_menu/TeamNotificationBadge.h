#pragma once

#include "ui/badges/UIBadge.h"

namespace tessel::teams {

/// The count on the lobby's team door: invitations for a player without a team; for a member, what is unread in the
/// team's chat and the join requests that wait for an answer.
class TeamNotificationBadge : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UIBadge, badge);

public:
    /// 0 while the player is not signed in.
    static int Count();

protected:
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    void UpdateBadge() { badge->SetCount(Count()); }

    Subscriptions listening;
};

}  // namespace tessel::teams
