#pragma once

#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/Button.h"
#include "social/socializing/SocializingBadge.h"
#include "ui/popovers/BaseOfPopover.h"

namespace tessel {
class UserEnterExitRoomViewModel;
}

namespace tessel::social {

/// The bell at the table: it rings while public invitations wait or people watch.
class NewsFeedBadge : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ClipAnimator, bellAnimator);
    SCENE_REF(tessel::social::NotificationCounterArgs, totalBadge);
    SCENE_REF(tessel::social::NotificationCounterArgs, challengeBadge);
    SCENE_REF(tessel::social::NotificationCounterArgs, spectatorBadge);
    /// Opens and closes the list of invitations.
    SCENE_OPTIONAL(Button, bellButton);
    SCENE_OPTIONAL(BaseOfPopover, challengePopover);

public:
    void UpdateChallengeBadge();
    void UpdateSpectatorBadge();
    void UpdateTotalBadgeCount();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnUserEnterExit(const UserEnterExitRoomViewModel& change);
    void OnBellClicked() {
        if (challengePopover) challengePopover->Toggle();
    }

    Subscriptions listening;
};

}  // namespace tessel::social
