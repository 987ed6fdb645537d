/*
 * Declares a badge node in which the static CountOf derives the number from its arguments alone,
 * and the instance members decide when to ask for it again.
 */
#pragma once

#include "app/timers/Timer.h"
#include "platform/scene/Routine.h"
#include "ui/badges/UIBadge.h"

namespace tessel {
class AccountViewModel;
class GameSettingsViewModel;
class UserVariableUpdateViewModel;
}  // namespace tessel

namespace tessel::rewards {

/// Counts what waits to be collected, on a button that leads to the rewards.
class RewardClaimBadge : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UIBadge, badge);
    SCENE_VALUE(bool, filterOnlyMissionRewards, false);

public:
    static int CountOf(const AccountViewModel& account, const GameSettingsViewModel& settings, bool onlyMissions,
                       bool isAtTable);
    void UpdateBadgeCount(bool refreshTimers);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    // For events that leave the waiting times alone, so the running timers are not restarted.
    void Recount() { UpdateBadgeCount(false); }
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update);
    Routine WatchBonusTimer();

    Timer loyaltyBonusTimer;
    Timer fortuneWheelTimer;
    // True from an activation that found an account until the next deactivation, so listeners are
    // removed once for each time they were added.
    bool isListening = false;
};

}  // namespace tessel::rewards
