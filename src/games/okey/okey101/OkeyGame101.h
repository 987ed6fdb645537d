#pragma once

#include "games/okey/areas/CellControllerGroup.h"
#include "games/okey/table/OkeyGame.h"

namespace tessel::okey {

class AddCardViewModel;
class CollectOpenedCardViewModel;
class GiveBackCardViewModel;
class OpenHandViewModel;
struct OpeningMinimums;

/// How the border of an opening changes over a game. The server plays one way only: each opening raises it.
enum class Okey101GameMode { Incremantel = 0 };

/// Okey 101: groups are opened onto the table, where anyone who has opened may add to them.
///
/// Tiles are laid at once and again when the server confirms. The QString results are keys of toasts; empty is none.
class OkeyGame101 : public OkeyGame {
public:
    OkeyGame101(okey::OkeyInspectorElements* inspectorElements, ObjectPool* pool);

    GAME_TYPES GameMode() const override { return GAME_TYPES::OKEY_101; }
    okey::Okey101GameMode Okey101GameMode() const { return okey::Okey101GameMode::Incremantel; }
    void Enable() override;

    /// How I have opened; None until then.
    CellType MyCellType() const;
    bool IsRunSetHandOpenAvailable() const;
    bool IsRunSetHandOpenHighlighted() const;
    bool IsPairHandOpenAvailable() const;
    bool IsPairHandOpenHighlighted() const;
    bool IsMeldingBaseAvailable() const;
    bool IsMeldingStateAvailable() const;

    QString OpenHandBtnClicked(bool isPair);
    /// Adds and swaps every tile that fits.
    QString MeldBtnClicked();
    /// Takes this turn's opening back, or else gives the taken tile back.
    void MoveBack();
    bool GiveBack();
    /// For a tile dropped on the left pile.
    bool TryToGiveBack(CardActor* card);
    bool PlayCard(int cardId) override;
    bool IsValidHand(const TileGroups& hand, const QString& message) const override;
    using OkeyGame::SortMyHand;
    void SortMyHand(const CardActors& excludeHands, const CardActors& includeHands) override;

    void UpdateHighlight(CardActor* card) override;
    void UnhighlightMeldingCell() { Areas().ClearHighlightOnSlots(); }
    void OnExpandUIUpdate(bool isImmediately);

protected:
    using OkeyGame::OnPlayCard;
    using OkeyGame::OnSyncGameState;

    tessel::SlotControllerGroup* SlotControllerGroup() const override;
    GamePlacement* FinishDeckPlacement() const override;
    std::shared_ptr<const BaseOfSorting> BestHandSorting() const override { return sorting; }
    bool CanShowGoPairButton() const override;
    std::vector<PageSlotIndex> SlotControllerIndexes() const override;
    void ResetRound() override;
    void UpdateMiddle(int indicator, int deckSize, const std::vector<int>& okeyIds) override;

    void OnStartNewRound(const tessel::StartNewRoundViewModel& e) override;
    void OnSyncGameState(const SyncGameStateViewModel& e) override;
    void OnAvailableMoves(const AvailableMovesPtr& e) override;
    void OnPlayCard(CardActor* card, const BaseOfPlayCardViewModel& playCardViewModel, bool isMyCard) override;
    void OnTakeCardFromPlayer(const TakeCardFromPlayerViewModel& e) override;
    void OnTakeCardFromDeck(const TakeCardFromDeckViewModel& e) override;
    void OnGoPair(const GoPairViewModel& e) override;

private:
    static constexpr int startHandTileAmount = 22;

    CellControllerGroup& Areas() const;
    QList<CellController*> TaggedAreas() const;
    void UpdateOpenHandScores(const OpeningMinimums& minimums);
    void ShowRound(int roundIndex, const OpeningMinimums& minimums);

    // My moves.
    /// The left neighbour's tile that I must open with or give back.
    std::optional<int> PendingTakenTile() const;
    TileGroups GetAvailableGroup(bool isPair) const;
    void OpenHand(const OpenHandItems& items, PlayerActor* seat, bool isVisual, bool isImmediately);
    void AddCards(const AddCardItems& items, bool isVisual);
    void ReplaceCards(const ReplaceCardItems& items, bool isVisual);
    QString SendAddCard(const AddCardItems& adds, const ReplaceCardItems& swaps);
    void OnAddCardCellController(const AddCardItem& item);
    void OnReplaceCardCellController(const ReplaceCardItem& item);
    void AwaitConfirmation(const CardActors& tiles);
    void ClearCardsInTable();
    void ReturnToRack(const CardActors& tiles);

    // The server's answers.
    void OnOpenOkeyHand(const OpenHandViewModel& e);
    void OnAddCard(const AddCardViewModel& e);
    void OnCollectOpenedCards(const CollectOpenedCardViewModel& e);
    void OnGiveBackCard(const GiveBackCardViewModel& e);
    CardActor* TakeFromSeat(const PlayerActor& seat, int id);
    OpenHandItem WithTiles(OpenHandItem item, const PlayerActor& seat);
    void GiveToSeat(const PlayerActor& seat, const CardActors& tiles);

    // Displays.
    void CalculateMyHandScore();
    void OnMyDeckSeriesChanged();
    void UpdateTileHighlightsOfBoard();
    void UpdateBoardScorePanel(bool status);
    void UpdateBoardScorePanelScore();
    int RackPenalty() const;
    float ChangeSeconds(bool isImmediately) const;
    void OnMyTurnUIUpdate(bool status, bool isImmediately, bool forceToStatus);
    void UpdateRightPanel(std::optional<bool> isActive = {}, bool isImmediately = false);
    void ShowOpenHandAnimation(const PlayerActor& openHandPlayer);

    int pairGroupBorder = 5;
    int runSetGroupBorder = 101;
    /// My rack's valid runs and sets, by their points; its pairs; and the tiles in neither.
    int myRunSetGroupScore = 0;
    int myPairScore = 0;
    int unorderedTileCount = 0;
    std::shared_ptr<const BaseOfSorting> sorting;
    /// Flies the tiles that another seat takes off the table to that seat.
    std::unique_ptr<Deck> collectDeck;
    /// Laid by me and not yet confirmed.
    CardActors cardsInTable;
    QList<int> openHandAnimShowedPlayerIds;
};

}  // namespace tessel::okey
