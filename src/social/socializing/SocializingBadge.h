#pragma once

#include "platform/scene/SceneNode.h"
#include "ui/badges/UIBadge.h"

namespace tessel {
class BuddyRequestViewModel;
class ProfileViewedViewModel;
}  // namespace tessel

namespace tessel::social {

/// A count that is never negative, shown on a badge if there is one.
class NotificationCounterArgs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL(UIBadge, notificationBox);

public:
    int Count() const { return count; }
    UIBadge* NotificationBox() const { return notificationBox; }
    /// Throws for a negative count, after showing 0.
    void SetCount(int value);

private:
    int count = 0;
};

/// Counts what is new among buddies, profile views and news, without the social screen open.
class SocializingBadge : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL(tessel::social::NotificationCounterArgs, totalCounter);
    SCENE_OPTIONAL(tessel::social::NotificationCounterArgs, whoviewCounter);
    SCENE_OPTIONAL(tessel::social::NotificationCounterArgs, buddyListCounter);
    SCENE_OPTIONAL(tessel::social::NotificationCounterArgs, newsfeedBadge);
    SCENE_OPTIONAL(tessel::social::NotificationCounterArgs, supportNewsfeedBadge);

public:
    static int BuddyCount();
    static int WhoviewCount();

    void UpdateBuddyCounter();
    void UpdateWhoviewCounter();
    void UpdateNewsCounters();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    static void Set(NotificationCounterArgs* counter, int value) {
        if (counter) counter->SetCount(value);
    }
    void Start();
    void UpdateTotal();
    void OnFriendRequest(const std::shared_ptr<BuddyRequestViewModel>& request);
    void OnProfileView(const std::shared_ptr<ProfileViewedViewModel>& view);

    Subscriptions listening;
    Subscriptions waiting;
};

}  // namespace tessel::social
