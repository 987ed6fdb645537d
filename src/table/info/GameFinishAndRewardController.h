#pragma once

#include "table/info/RewardItem.h"

namespace tessel {

class BaseOfFinishGameViewModel;
class BaseOfSyncGameStateViewModel;
class BreakPotViewModel;
class PlayerActor;

/// Flies the pot to those who won it, and leaves their shares at their seats.
class GameFinishAndRewardController : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    /// Where the pot stands.
    SCENE_REF(QQuickItem, rewardsStartRect);
    /// One for each possible winner.
    SCENE_LIST(RewardItem, finishGamePotRewards);
    SCENE_LIST(PotRewardItem, potPictures);

public:
    void BreakPot(int playerId);
    /// Sends each label to a player with an equal share of its amount.
    void UpdateReward(const QList<PlayerActor*>& players, const QList<RewardItem*>& rewardItems);
    void UpdatePotRewardStatus(bool doesPotBreak, const QList<PlayerActor*>& winners = {});
    void ReturnPotStartPos();

    static bool OnlyGameWinnerTakeJackpot();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnBreakPot(const BreakPotViewModel& e);
    void OnFinishGame(const BaseOfFinishGameViewModel& e);
    void OnSyncGameState(const BaseOfSyncGameStateViewModel& e);
    void OnPrepareGameRoom() { UpdatePotRewardStatus(false); }

    Subscriptions listening;
};

}  // namespace tessel
