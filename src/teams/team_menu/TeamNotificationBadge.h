#pragma once

#include "ui/badges/UIBadge.h"

namespace tessel {
class UserVariableUpdateViewModel;
}

namespace tessel::teams {

/// The dot on team doors: lit while the team has something new (an unread line, an aid request, a notification) or
/// an invitation waits. It refreshes only on the kinds of news that its template asks for.
class TeamNotificationBadge : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UIBadge, badge);

public:
    NESTED_ENUM(NotificationType, Message = 0, TeamChange = 1, TeamInvite = 2);

private:
    /// Of `NotificationType`; every kind unless the template narrows it.
    SCENE_VALUE(QList<int>, notificationPreferences, int(NotificationType::Message), int(NotificationType::TeamChange),
                int(NotificationType::TeamInvite));

public:
    /// False while the player is not signed in.
    static bool IsLit();
    void UpdateBadge() { badge->SetStatus(IsLit()); }

protected:
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    bool Prefers(NotificationType kind) const { return notificationPreferences.contains(int(kind)); }
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update);

    Subscriptions listening;
};

}  // namespace tessel::teams
