#pragma once

#include "protocol/batak/BatakSnapshot.h"
#include "table/game/TurnBasedGame.h"

namespace tessel {
class BatakInspectorElements;
}

namespace tessel::batak {

/// The table of every game with bids, a trump and tricks. BatakGame.cpp has the round and its moves, BatakBidding.cpp
/// the bids and the trump, BatakDigIn.cpp the exchange with the four spare cards.
class BatakGame : public TurnBasedGame {
public:
    static constexpr int DigInCardCount = 4;

    BatakGame(tessel::BatakInspectorElements* inspectorElements, ObjectPool* pool);

    MAIN_GAME_TYPES MainGameType() const override { return MAIN_GAME_TYPES::BATAK; }
    /// What a seat that passed must take in the end. While the bidding runs it is shown as a pass.
    virtual int MinBidCount() const { return 1; }
    int MaxBidCount() const override { return 13; }
    int DefaultBidCountForRoundStarter() const override { return 1; }
    virtual bool IsUsingDigIn() const { return false; }
    /// Spades are trump from the start of every round.
    virtual bool UseConstTrumpSuit() const { return false; }

    IBatakGameConfig& BatakConfig() const { return dynamic_cast<IBatakGameConfig&>(Config()); }
    tessel::BatakInspectorElements* BatakInspectorElements() const { return elements; }
    /// Null while no move is open to me.
    const AvailableMovesViewModel* BatakAvailableMoves() const;
    bool IsMoveAllowed(int move) const override;
    /// Whether the player needs to see the whole hand undimmed.
    bool IsCardVisibleOnTurn() const;

    void Enable() override;
    void DisablePlayableOptions(bool withoutCardSelectionPopover) override;

protected:
    using TurnBasedGame::OnPlayCard;

    /// Whether cards outside the playable list may be picked now.
    virtual bool IsCardPlayableOnTurn() const { return IsMoveAllowed(BatakGameMoves::DIG_IN); }
    virtual bool ChangeDealCardSiblingOnTrump() const { return true; }
    virtual bool ellipseCardSorterIsBack() const { return false; }
    virtual bool IsBidSelectionCompleted(const SelectBidViewModel& e) const;
    virtual bool CanSelectBid(bool isBidSelectionCompleted, int playerBid) const;

    virtual void OnSelectBid(const SelectBidViewModel& e);
    virtual void OnSelectTrumpSuit(const SelectTrumpSuitViewModel& e);
    virtual void OnTurnFinish(const TurnFinishViewModel& e);
    virtual void OnSyncGameState(const SyncGameStateViewModel& e);

    QVector2D DealPosition() const override;
    ConfigPtr OnlineConfig() const override;
    ConfigPtr OfflineConfig() const override;
    ConfigPtr TutorialConfig() const override;
    std::unique_ptr<BaseRequestByGameStatus> PlayRequest(int id) override;
    std::unique_ptr<CardDealer> NewCardDealer() override;
    std::optional<int> AutoPlayId() const override;
    bool CanPlayOnDealCards() const override { return false; }

    ResponseFactory SyncModelType() const override;
    ResponseFactory DealModelType() const override;
    ResponseFactory PlayModelType() const override;
    ResponseFactory FinishGameType() const override;
    ResponseFactory FinishRoundType() const override;
    ResponseFactory AvailableMovesType() const override;

    void ClearCards() override;
    void ResetRound() override;
    void OnScreenResized() override;
    void OnStartNewRound(const StartNewRoundViewModel& e) override;
    void OnDealCards(const BaseOfDealCardsViewModel& e) override;
    void OnAvailableMoves(const AvailableMovesPtr& e) override;
    void OnPlayCard(CardActor* card, const BaseOfPlayCardViewModel& e, bool isMyCard) override;
    void OnFinishGame(const BaseOfFinishGameViewModel& e) override;
    void OnSyncGameState(const BaseOfSyncGameStateViewModel& e) override;

    static int CountBids(const SelectBidViewModel& e, int bid);
    static bool HasEverySeatBid(const SelectBidViewModel& e) { return CountBids(e, -1) == 0; }
    std::shared_ptr<EllipseCardSorter> NewHandSorter(bool isBack) const;
    /// Lifts my hand above the popovers, or puts it back.
    void SetDealCardsParentSibling(bool isCustomParent);
    /// Null when I do not hold it.
    CardActor* CardInHand(int id) const;

    tessel::BatakInspectorElements* elements;
    /// The spare cards face up, while a seat digs.
    std::unique_ptr<Deck> digInShowDeck;
    /// The spare cards face down, and later the buried ones.
    std::unique_ptr<Deck> digInTableDeck;

private:
    void BuildDecks();
    void LightPlayableCards();
    bool OpenChoice(int countdown, int total);

    void WarnOfSabotage() const;
    Routine ChangeBidProfileState(std::map<int, int> playerBids);
    void SetBidder(int playerId);
    void SetSelectedTrumpStatus(bool isActive, bool isImmediatelly, int suit, bool firstTrump);
    void PlayTrump(bool firstTrump, bool isImmediatelly);
    void OnFirstSpade() { PlayTrump(true, false); }

    void AddDigInCards();
    void OnDigInCards(const DigInCardsViewModel& e);
    void TurnUpDigInCards(const std::vector<int>& newCards);
    void BuryMyCards(const std::vector<int>& oldCards);
    void SwapCard(CardActor* card, int id);
    Routine Dig();
    void MoveNewDigInCards(bool isImmediately);
    void StopDiggingAnim() { digging.Stop(); }
    bool isDigginAnimContinue() const { return digging.IsRunning(); }

    PlayerActor* diggingPlayerActor = nullptr;
    RoutineHandle digging;
    RoutineHandle changeBidProfileState;
};

}  // namespace tessel::batak
