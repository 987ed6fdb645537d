#pragma once

#include <deque>

#include "net/ServerResponse.h"
#include "offline/rules/engine/IBatakGame.h"
#include "platform/scene/SceneNode.h"

namespace tessel {
class BaseRequestByGameStatus;
}

namespace tessel::offline {

class BatakBase;
class ClientData;

/// Runs a Batak game against the bots, and tells the table about it in the server's own messages and at a human pace.
class OfflineGameController : public SceneNode, private IBatakGame {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int REAL_PLAYER_ID = 1;

    OfflineGameController();
    ~OfflineGameController() override;

    /// Drops a running game. Throws for anything but solo, bidding, paired and discard Batak.
    void StartGame(GAME_TYPES gameType, int finishScoreMax, int finishScoreMin);
    /// Drops the game with all that it has yet to tell.
    void StopGame();
    /// The player's move. Throws what the engine refuses; without a game it is ignored.
    void Send(const BaseRequestByGameStatus& e);

    /// From the start of a game until its end is told: leaving then throws a hand away.
    bool IsPlaying() const { return game && !isGameOver; }
    int FinishScoreMax() const { return finishScoreMax; }
    int FinishScoreMin() const { return finishScoreMin; }

protected:
    void OnDeactivated() override { StopGame(); }

private:
    struct QueueItem {
        /// Milliseconds from the end of the item before.
        int waitTime;
        Callback callBack;
    };

    void ScheduleEvent(Callback callBack, int waitTime);
    Routine RunQueue();
    template <class ViewModel>
    void ExecuteCmd(const ClientData& clientData, int waitTime = 0, Callback onCallBack = {});
    bool IsPlayersMove(int playerId) const;
    int MoveDelay() const;

    void onStartGame(const StartGameModel& e) override;
    void onStartRound(const StartNewRoundModel& e) override;
    void onDealCards(const DealCardsModel& e) override;
    void onAvailableMoves(const AvailableMovesModel& e) override;
    void onSelectBid(const SelectBidModel& e) override;
    void onSwapCard(const SwapCardDataModel& e) override;
    void onSelectTrumpSuit(const SelectTrumpSuitModel& e) override;
    void onOpenHand(const OpenHandModel& e) override;
    void onPairHand(const PairHandModel& e) override;
    void onDigInCard(const DigInCardsModel& e) override;
    void onPlayCardSuccess(const PlayCardModel& e) override;
    void onFirstSpade(const FirstSpadeModel& e) override;
    void onTurnFinish(const TurnFinishModel& e) override;
    void onFinishRound(const FinishRoundModel& e) override;
    void onFinishGame(const FinishGameModel& e) override;

    /// Shared with each call into it, since a message that it causes may end the game.
    std::shared_ptr<BatakBase> game;
    int finishScoreMax = 0;
    int finishScoreMin = 0;
    QString lastSendCmd;
    std::deque<QueueItem> queueList;
    bool isEventInProgress = false;
    bool isGameOver = false;
};

}  // namespace tessel::offline
