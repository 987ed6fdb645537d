#pragma once

#include "protocol/batak/BatakMessages.h"
#include "protocol/table/BaseOfSyncGameStateViewModel.h"

namespace tessel::batak {

/// The whole state of a running Batak or Spades table.
class SyncGameStateViewModel : public BaseOfSyncGameStateViewModel {
public:
    class PlayerState : public BasePlayerState {
    public:
        bool HasStackCard() const { return stackCardId != -1; }
        bool BidSelected() const { return bid != -1; }

        int bid = -1;
        /// In Spades, whether the seat has looked at its cards.
        bool seeCard = false;
        /// The seat's card in the current trick.
        int stackCardId = -1;
        int wonTurnCount = 0;
        bool isBidBlindNill = false;

    private:
        void Parse(const SFSObject& data) override;
    };

    std::vector<std::shared_ptr<PlayerState>> PlayerStates() const { return PlayerStatesAs<PlayerState>(); }
    bool IsHandOpenerExist() const { return openHandPlayerId != -1; }
    bool HasTrumpSuit() const { return trumpSuitId != -1; }
    bool HasTrumper() const { return trumperPlayerId > 0; }
    QString ToString() const;

    /// Both in display order.
    std::optional<std::vector<int>> openedCards;
    std::optional<std::vector<int>> pairCards;
    int currentRound = 0;
    int openHandPlayerId = -1;
    int trumpSuitId = -1;
    int trumperPlayerId = 0;
    /// A trump has been played this round.
    bool firstTrump = false;
    /// Null unless that exchange is under way.
    std::shared_ptr<SwapCardsViewModel> swapCard;
    std::shared_ptr<DigInCardsViewModel> digInCards;
    int swapCardRemainingTime = 0;

private:
    void Parse(const SFSObject& data) override;
};

}  // namespace tessel::batak
