#pragma once

#include "games/okey/piles/ThrowDeck.h"
#include "games/okey/rules/Tile.h"
#include "table/game/TurnBasedGame.h"
#include "table/slots/Slot.h"

namespace tessel {
class FailGameRequestResponse;
class PlayerActorOkeySubModule;
class SlotControllerGroup;
}  // namespace tessel

namespace tessel::okey {

class AvailableMovesViewModel;
class BaseOfSorting;
class GoPairViewModel;
class OkeyInspectorElements;
class StackJoinedToDeckViewModel;
class SyncGameStateViewModel;
class TakeCardFromDeckViewModel;
class TakeCardFromPlayerViewModel;
class TryFinishGameFailedViewModel;

/// What the pair button offers.
NAMED_ENUM(PAIR_STATES, RESET = -1, NONE = 0, GO_PAIR = 1, SHOW = 2, HIDE = 3);
NAMED_ENUM(SORT_BTN_TYPE, PAIR = 0, RUN_SET = 1);
NAMED_ENUM(SORT_BTN_STATE, NORMAL = 0, GO_BACK = 1, CLOSED = 2);

/// What both Okey tables share: the rack, the discard piles, the middle stack, and drawing, discarding and finishing.
class OkeyGame : public TurnBasedGame {
public:
    OkeyGame(okey::OkeyInspectorElements* inspectorElements, ObjectPool* pool);

    /// Null unless an Okey table is open.
    static OkeyGame* Current();

    /// Also takes the star off the tile: it marks the tile drawn last while that tile lies on the rack.
    bool PlayCard(int cardId) override;

    MAIN_GAME_TYPES MainGameType() const override { return MAIN_GAME_TYPES::OKEY; }
    void Enable() override;
    void Disable() override;

    okey::OkeyInspectorElements* OkeyInspectorElements() const { return elements; }
    /// The okey of this hand, or Tile::None.
    int SpecialId() const override { return specialId; }
    /// Null for an id that no seat has.
    ThrowDeck* ThrowDeckByPlayerId(int playerId) const;
    ThrowDeck* LeftThrowDeckByPlayerId(int playerId) const;
    ThrowDeck* LeftThrowDeck() const { return LeftThrowDeckByPlayerId(Config().MyPlayerId()); }

    // Moves.
    const AvailableMovesViewModel* OkeyAvailableMoves() const;
    bool IsMoveAllowed(int move) const override;
    void SendAndDisablePlayables(BaseRequestByGameStatus& req, bool withoutCardSelectionPopover,
                                 bool disablePlayable) override;
    void DisablePlayableOptions(bool withoutCardSelectionPopover) override;
    /// Asks for a tile, and gives a face-down one for the finger to hold until the server names it.
    CardActor* GetCardFromDeck(QVector2D position);
    void GetCardFromPlayer();
    /// Whether the request went out.
    bool TryToFinishGame(CardActor* card);
    /// `message` tells the log who asked.
    virtual bool IsValidHand(const TileGroups& hand, const QString& message) const;

    // The rack.
    /// Searches on a worker. A request made while one runs is dropped.
    void Sort(bool isPair, bool immediatellyFirst);
    void SetSortBtnState(SORT_BTN_TYPE btnType, SORT_BTN_STATE btnState);
    void ResetGoBackSortBtns() { SetSortBtnStates(SORT_BTN_STATE::NORMAL); }
    void GoBackLastHandState();
    /// Ends the chance to undo a sort.
    void ResetMementos();

    // Hints and going for pairs.
    /// `card` is the tile being dragged, if any.
    virtual void UpdateHighlight(CardActor* card);
    void OnClickPairButton(PAIR_STATES state);
    void UpdatePairButtons(PAIR_STATES state, bool canGoPair);

protected:
    using TurnBasedGame::OnPlayCard;

    virtual tessel::SlotControllerGroup* SlotControllerGroup() const = 0;
    virtual GamePlacement* FinishDeckPlacement() const = 0;
    virtual std::shared_ptr<const BaseOfSorting> BestHandSorting() const = 0;
    virtual bool CanShowGoPairButton() const { return !AmGoingPair(); }
    virtual std::vector<PageSlotIndex> SlotControllerIndexes() const;
    virtual void UpdateMiddle(int indicator, int deckSize, const std::vector<int>& okeyIds);
    virtual void OnTakeCardFromPlayer(const TakeCardFromPlayerViewModel& e);
    virtual void OnTakeCardFromDeck(const TakeCardFromDeckViewModel& e);
    virtual void OnGoPair(const GoPairViewModel& e);
    virtual void OnSyncGameState(const SyncGameStateViewModel& e);

    ConfigPtr OnlineConfig() const override;
    ConfigPtr OfflineConfig() const override;
    ConfigPtr TutorialConfig() const override;
    ResponseFactory SyncModelType() const override;
    ResponseFactory DealModelType() const override;
    ResponseFactory PlayModelType() const override;
    ResponseFactory FinishGameType() const override;
    ResponseFactory FinishRoundType() const override;
    ResponseFactory AvailableMovesType() const override;
    ResponseFactory StartNewRoundType() const override;
    std::unique_ptr<BaseRequestByGameStatus> PlayRequest(int id) override;
    std::unique_ptr<CardDealer> NewCardDealer() override;
    std::optional<int> AutoPlayId() const override { return std::nullopt; }
    bool CanPlayOnDealCards() const override { return true; }
    SOUNDS PlaySound() const override { return SOUNDS::DISCARD_TILE; }
    bool ResetInputWithRequests() const override { return false; }

    void ClearCards() override;
    void ResetGame() override;
    void ResetRound() override;
    void SetCard(CardActor* cardActor, int id) override;
    /// The rack can be rearranged at any time.
    void UpdateCardsToDisable(const CardActors&) override {}
    void AddGroundCards(CardActor* card, int playerId) override;
    void SortGroundCardsOnPlay(CardActor* card) override;
    void SortGroundCards(bool isImmediately) override;

    void OnStartNewGame() override;
    void OnStartNewRound(const tessel::StartNewRoundViewModel& e) override;
    void OnFinishRound(const BaseOfFinishRoundViewModel& e) override;
    void OnSyncGameState(const BaseOfSyncGameStateViewModel& e) override;
    void OnDealCards(const BaseOfDealCardsViewModel& e) override;
    void OnAvailableMoves(const AvailableMovesPtr& e) override;
    void OnTurnStart(const TurnStartViewModel& e) override;
    void OnPlayCard(CardActor* card, const BaseOfPlayCardViewModel& playCardViewModel, bool isMyCard) override;
    void OnScreenResized() override;

    bool IsMe(int playerId) const { return playerId == Config().MyPlayerId(); }
    /// Null for a spectator.
    PlayerActorOkeySubModule* myPlayerOkey101Mod() const;
    bool AmGoingPair() const;
    void GoPair(int playerId);
    void ResetNewCardStatus();

    okey::OkeyInspectorElements* elements;
    std::vector<std::unique_ptr<ThrowDeck>> throwDecks;

private:
    /// The answer of a rack search lapses with this.
    struct SortingTask : Tracked {};

    bool IsClassic() const { return GameMode() == GAME_TYPES::OKEY_CLASSIC; }
    void Listen();
    void ResetThrowDecks();
    void OnCardDeckUpdated(bool success);
    void ShowDeckSize(int deckSize);
    void RestorePile(int playerId, const Tiles& discards);

    void Receive(CardActor* card);
    void SendToSeat(CardActor* card, int playerId, float seconds);
    void PutBackLeftDiscard();
    CardActor* TakeLeftDiscard(int playerId, int cardId);
    void SetCardNewState(CardActor* card);
    void ShowFakeOkeyReminder(CardActor* card, bool isGuaranteedFakeOkey);
    void ReportMissingLeftPile() const;
    void OnTryToFinishGameFailed(const TryFinishGameFailedViewModel& e);
    void OnStackJoinedToDeck(const StackJoinedToDeckViewModel& e);
    void OnFailGameRequestResponse(const FailGameRequestResponse& e);

    void ApplySorting(const Tiles& sortingHand, const TileGroups& groups);
    void PlaceOnRack(std::vector<CardActors> groups, bool isImmediately);
    void LayOnRack(std::vector<CardActors> groups, const CardActors& tiles, bool isImmediately);
    void FitRackToScreen();
    void SetSortBtnStates(SORT_BTN_STATE state);
    bool CanFinishWith(const CardActor* card) const;
    void ShowDiscards(bool isShown);

    std::unique_ptr<ThrowDeck> finishThrowDeck;
    bool isWaitingTakeCardFromPlayer = false;
    std::vector<int> specialIds;
    int specialId = Tile::None;
    int indicatorId = Tile::None;
    AvailableMovesPtr lastAvailableMoves;
    /// Games started on this device.
    int completedOkeyGameCount = 0;
    /// Null unless a search runs.
    std::unique_ptr<SortingTask> sortingTask;
    /// The face-down tile of a draw that the server has yet to answer.
    CardActor* cardFromDeck = nullptr;
    /// The tile of a finish that the server has yet to answer: it shows on the finish pile, though it stays in my hand.
    QPointer<CardActor> finishingCard;
    std::optional<int> newCardId;
};

}  // namespace tessel::okey
