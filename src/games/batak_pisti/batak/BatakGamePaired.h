#pragma once

#include "games/batak_pisti/batak/BatakGame.h"

namespace tessel::batak {

/// Batak in pairs. The bid winner's partner lays the hand open, and the winner plays it.
class BatakGamePaired : public BatakGame {
public:
    using BatakGame::BatakGame;

    GAME_TYPES GameMode() const override { return GAME_TYPES::PAIRED; }
    int MinBidCount() const override { return 2; }
    int DefaultBidCountForRoundStarter() const override { return 7; }

    /// Null for a spectator.
    PlayerActor* MyPartner() const;
    bool IsMyHandOpener() const;
    bool IsHandOpenerMyPartner() const { return handOpener && handOpener == MyPartner(); }
    bool IsHandOpenerTurn() const { return handOpener && handOpener == CurrentPlayer(); }
    bool IsPartnerOpenedHandAndPlaying() const { return IsHandOpenerMyPartner() && IsHandOpenerTurn(); }

    bool IsMyTurn() const override { return BatakGame::IsMyTurn() || IsPartnerOpenedHandAndPlaying(); }
    CardActors PlayableCards() const override;
    /// My partner's cards that lie open before me; none while no hand lies open, or while it is my own.
    CardActors OpenHandCards() const { return openHandCards ? openHandCards->Items() : CardActors(); }
    /// My partner's open hand sets out for another layout: it grows when it is the one to play, and closes up when a
    /// card leaves it.
    Event<> OnOpenHandMoved;
    void Enable() override;

protected:
    bool IsBidSelectionCompleted(const SelectBidViewModel& e) const override;
    void ResetRound() override;
    void OnStartNewRound(const StartNewRoundViewModel& e) override;
    void OnAvailableMoves(const AvailableMovesPtr& e) override;
    void OnPlayCard(const BaseOfPlayCardViewModel& e) override;
    void OnTurnFinish(const TurnFinishViewModel& e) override;
    void OnFinishRound(const BaseOfFinishRoundViewModel& e) override;
    void OnSyncGameState(const SyncGameStateViewModel& e) override;

private:
    void OnOpenHand(const OpenHandViewModel& e);
    void OnPairHand(const PairHandViewModel& e);
    void AddToOpenHand(const std::vector<int>& cards, int playerId, bool isImmediatelly);
    void AddToPairHand(const std::vector<int>& cards, bool isImmediately);
    void LayOpen(Deck& deck, const std::vector<int>& cards, const PlayerActor* holder, bool isImmediately);
    /// The layout the open hand is built with, by the opener's place at the table.
    std::shared_ptr<ICardSorter> OpenHandSmallSorter() const;
    std::shared_ptr<LineCardSorter> NewRow(const PlayerActor* holder, float cardScale, QPointF spacing,
                                           bool isTurnedAsPlacement = true) const;
    LineCardSorter OpenHandBigSorter() const;
    Routine KeepAlive();

    PlayerActor* handOpener = nullptr;
    /// Null when the open hand is my own.
    std::unique_ptr<Deck> openHandCards;
    /// The bid winner's cards, which I see while my own lie open.
    std::unique_ptr<Deck> pairHandCards;
    RoutineHandle keepAlive;
};

}  // namespace tessel::batak
