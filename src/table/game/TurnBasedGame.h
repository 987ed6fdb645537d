#pragma once

#include "app/vocabulary/Sounds.h"
#include "net/BaseRequestByGameStatus.h"
#include "net/ServerResponse.h"
#include "table/cards/CardDealer.h"
#include "table/config/ITurnBasedGameConfig.h"
#include "table/vocabulary/GameMoves.h"
#include "table/vocabulary/GameStates.h"

namespace tessel {

class AddSlackViewModel;
class BaseOfAvailableMovesViewModel;
class BaseOfDealCardsViewModel;
class BaseOfFinishGameViewModel;
class BaseOfFinishRoundViewModel;
class BaseOfPlayCardViewModel;
class BaseOfSyncGameStateViewModel;
class GameHUD;
class GameInputControl;
class GameInspectorElements;
class GamePlayControl;
class ObjectPool;
class PlayerColor;
class SpectatorToPlayerViewModel;
class StartNewRoundViewModel;
class TurnStartViewModel;
class UserEnterExitRoomViewModel;

/// The half of a table that every game shares: it turns the table's messages into seat states, card moves and timers,
/// and sends the player's moves. One exists per open table. Player ids are seats from 1; times are milliseconds.
///
/// A game creates `dealCards` (and `groundCards`) before the base's Enable, and calls the base of what it overrides.
class TurnBasedGame : public Tracked {
public:
    using ConfigPtr = std::shared_ptr<ITurnBasedGameConfig>;
    using AvailableMovesPtr = std::shared_ptr<BaseOfAvailableMovesViewModel>;

    TurnBasedGame(GameInspectorElements* inspectorElements, ObjectPool* pool);
    virtual ~TurnBasedGame();

    virtual MAIN_GAME_TYPES MainGameType() const = 0;
    virtual GAME_TYPES GameMode() const = 0;
    /// The bid that a seat shows as "KING"; only the Batak family has one.
    virtual int MaxBidCount() const { return -1; }
    /// What a round's starter has bid by passing.
    virtual int DefaultBidCountForRoundStarter() const { return 0; }
    /// The tile that is wild in this round; only the Okey family has one.
    virtual int SpecialId() const { return -1; }

    virtual void Enable();
    virtual void Disable();

    /// Chosen by the game status at the first call, and kept.
    ITurnBasedGameConfig& Config() const;
    static tessel::GamePlayControl* GamePlayControl();
    static GameHUD* GameHud();
    tessel::GameInputControl* GameInputControl() const;
    QQuickItem* CardsDefaultParent() const;

    // Seats. A look-up that finds none gives null.
    /// From my own seat on, or from seat 1 for a spectator.
    const QList<PlayerActor*>& Players() const { return players; }
    int PlayerCount() const;
    bool IsPaired() const;
    bool IsSpectator() const { return Config().MyPlayerId() < 0; }
    bool IsOnSitback() const { return isOnSitback; }
    virtual bool IsMyTurn() const;
    PlayerActor* CurrentPlayer() const { return GetPlayerByPlayerId(currentPlayerId); }
    PlayerActor* GetPlayerByPlayerId(int playerId) const;
    PlayerActor* GetPlayerByDbId(int dbId) const;
    PlayerActor* GetPreviousPlayer(int playerId) const;
    PlayerActor* GetNextPlayer(int playerId) const;
    PlayerActor* GetOppositePlayer(const PlayerActor* player) const;
    /// The seat and, in a paired game, its partner.
    QList<PlayerActor*> GetWinnersByPlayerId(int playerId) const;
    QList<int> GetPlayersByCount() const;
    PlayerColor* GetColor(int index) const;
    /// That of the first seat when no seat has the id.
    GamePlacement* GetGroundPlacement(int playerId) const;
    void SetPlayers();
    void UpdatePlayerList();
    void SetDealer(const PlayerActor* dealer);
    void StopPlayerTimers();

    // Cards.
    /// The card that shows this id, or else a pooled one, which then starts at that place.
    CardActor* GetCard(int id, QVector2D createPos = {}, QVector3D createRot = {});
    void RemoveCardInUse(const CardActor* cardActor);
    void LockUnlockCard(const std::vector<int>& cardNumbers, bool effectAllCardsInUse, bool isLock);
    virtual void SortMyHand(const CardActors& excludeHands, const CardActors& includeHands);
    void SortMyHand(const std::vector<int>& excludeHands, const std::vector<int>& includeHands);
    virtual CardActors PlayableCards() const { return dealCards->Items(); }
    /// The cards on the table; null for a game without.
    const Deck* GroundCards() const { return groundCards.get(); }

    // Moves.
    /// Null while no move is open to me.
    const AvailableMovesPtr& CurrentAvailableMoves() const { return currentAvailableMoves; }
    void SetCurrentAvailableMoves(AvailableMovesPtr moves) { currentAvailableMoves = std::move(moves); }
    virtual bool IsMoveAllowed(int move) const = 0;
    /// False, with no card moved, while no move is open.
    virtual bool PlayCard(int cardId);
    /// The one road by which a move leaves the table.
    virtual void SendAndDisablePlayables(BaseRequestByGameStatus& req, bool withoutCardSelectionPopover,
                                         bool disablePlayable);
    virtual void DisablePlayableOptions(bool withoutCardSelectionPopover);
    void SetCurrentPlayerId(int nextPlayerId, int countdownTime, int totalTime, int delayTime);
    void CompleteDealingCards();
    /// After a rejoin these give what is left of the running turn.
    int GetPlayableTime(int countdown) const;
    int GetTotalTimeOfPlayable(int countdown) const;

    Event<> OnPlayersUpdate;

protected:
    virtual QVector2D DealPosition() const { return {}; }
    virtual QVector3D DealStartRotation() const { return {}; }
    virtual ConfigPtr OnlineConfig() const = 0;
    virtual ConfigPtr OfflineConfig() const = 0;
    virtual ConfigPtr TutorialConfig() const = 0;
    virtual std::unique_ptr<BaseRequestByGameStatus> PlayRequest(int id) = 0;
    virtual std::unique_ptr<CardDealer> NewCardDealer() = 0;
    /// The card to play unasked when it is the only choice.
    virtual std::optional<int> AutoPlayId() const = 0;
    virtual bool CanPlayOnDealCards() const = 0;
    virtual SOUNDS PlaySound() const { return SOUNDS::PLAYING_CARD; }
    virtual bool UseDealerPlayer() const { return true; }
    virtual bool ResetInputWithRequests() const { return true; }

    /// What the hub builds for this table's commands: `return FactoryOf<batak::DealCardViewModel>();`.
    virtual ResponseFactory SyncModelType() const = 0;
    virtual ResponseFactory DealModelType() const = 0;
    virtual ResponseFactory PlayModelType() const = 0;
    virtual ResponseFactory FinishGameType() const = 0;
    virtual ResponseFactory FinishRoundType() const = 0;
    virtual ResponseFactory AvailableMovesType() const = 0;
    virtual ResponseFactory StartNewRoundType() const;
    static void AddCustomEventController(const QString& cmd, ResponseFactory type);

    virtual void ClearCards();
    virtual void ResetGame() { ResetRound(); }
    virtual void ResetRound();
    virtual void SetColors();
    virtual void SetCard(CardActor* cardActor, int id);
    /// The cards stay off screen until the dealer shows them.
    virtual void AddCardsOnDeal(const std::vector<int>& cardIds, Deck& deck);
    virtual void UpdateCardsToDisable(const CardActors& cards);
    virtual void SortGroundCardsOnPlay(CardActor* card);
    virtual void AddGroundCards(CardActor* card, int playerId);
    virtual void SortGroundCards(bool isImmediately);
    void RunAutoPlay(std::optional<int> id);
    /// GetCard, as a dealer takes it.
    CardDealer::GetCard CardSource();
    /// Like GetPlayerByPlayerId, but logs an id from a message that no seat has.
    PlayerActor* SeatNamedBy(const QString& message, int playerId) const;

    virtual void OnGameStateChange(GAME_STATES state);
    /// Lays the hand out again in the room that the new shape of the screen gives it.
    virtual void OnScreenResized();
    virtual void OnPrepareGameRoom() { ResetGame(); }
    virtual void OnStartNewGame();
    virtual void OnStartNewRound(const StartNewRoundViewModel& e);
    virtual void OnFinishRound(const BaseOfFinishRoundViewModel& e);
    virtual void OnFinishGame(const BaseOfFinishGameViewModel& e);
    virtual void OnSyncGameState(const BaseOfSyncGameStateViewModel& e);
    virtual void OnDealCards(const BaseOfDealCardsViewModel& e);
    virtual void OnAvailableMoves(const AvailableMovesPtr& e);
    virtual void OnTurnStart(const TurnStartViewModel& e);
    void OnConnectionLost();
    virtual void OnPlayCard(const BaseOfPlayCardViewModel& e);
    /// The game's own part, after the base has moved the card to the ground.
    virtual void OnPlayCard(CardActor* card, const BaseOfPlayCardViewModel& playCardViewModel, bool isMyCard) = 0;

    GameInspectorElements* inspectorElements;
    ObjectPool* cardPool;
    QList<PlayerActor*> players;
    /// Face-down cards are never entered.
    QHash<int, CardActor*> cardsInUse;
    /// My hand.
    std::unique_ptr<Deck> dealCards;
    /// A game may have none.
    std::unique_ptr<Deck> groundCards;
    std::unique_ptr<CardDealer> cardDealer;
    PlayerActor* cardDealerPlayer = nullptr;
    /// -1 between rounds.
    int currentPlayerId = -1;
    int availableRemainingTimeForSync = 0;
    int availableTotalTimeForSync = 0;
    /// Cleared by Disable. A game adds its own listeners here.
    Subscriptions listening;

private:
    void ListenToRoom();
    void RegisterModelTypes() const;
    void ListenToPlay();
    void BindSeat(PlayerActor* seat, int playerId) const;
    CardActors CardsOf(const std::vector<int>& ids);
    Routine AutoPlay(int cardId);
    void MendPlayedCard(CardActor* card) const;
    void MendVisibleBack(CardActor* card) const;
    void AnnounceRoundWinner() const;
    void OnAddSlack(const AddSlackViewModel& e);
    void OnUpFromSit() { isOnSitback = true; }
    void OnSitBack() { isOnSitback = false; }
    void OnSpectatorToPlayer(const SpectatorToPlayerViewModel& e);
    void OnUserEnterRoom() { UpdatePlayerList(); }
    void OnUserExitRoom(const UserEnterExitRoomViewModel& e);

    mutable ConfigPtr config;
    AvailableMovesPtr currentAvailableMoves;
    /// Until when my move may be sent, in real seconds.
    double lastPlayableTime = 0;
    bool isOnSitback = false;
    RoutineHandle autoPlay;
};

}  // namespace tessel
