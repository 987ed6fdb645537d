#pragma once

#include <map>

#include "app/timers/CountdownTimer.h"
#include "platform/scene/SceneNode.h"
#include "table/vocabulary/GameStates.h"

namespace tessel {
class BaseOfFinishGameViewModel;
class SendChallengeRequest;
}  // namespace tessel

namespace tessel::social {

/// The table's record of whom the player invited this game; it also lights the invite buttons of the empty seats.
class ChallengeSendController : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Also asked by the social lists' rows.
    bool IsChallengable(int dbId) const;
    /// Invitations whose cool-down still runs.
    int ChallengedCount() const;
    qint64 ChallengeRemainingTime(int dbId) const;
    /// Whether that player already sits at the player's table.
    static bool IsSameRoom(int dbId);
    static bool IsRoomChallengable();
    void UpdateChallengeBtnStatus(bool isChallengeEnable);
    /// The table screen calls this once its seats' host is the current one.
    void OnTableShown();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnGameStateUpdate(GAME_STATES state);
    void OnPlayersUpdated();
    void OnFinishGame(const BaseOfFinishGameViewModel&) { challengedDbIds.clear(); }
    void OnChallengeSend(const SendChallengeRequest& request);
    Routine ChallengeBtnAnimCoroutine();

    /// An absent id has no time left.
    std::map<int, CountdownTimer> challengedDbIds;
    Subscriptions listening;
    RoutineHandle pulse;
};

}  // namespace tessel::social
