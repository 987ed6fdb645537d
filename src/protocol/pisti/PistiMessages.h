#pragma once

#include "protocol/table/BaseOfSyncGameStateViewModel.h"
#include "protocol/table/FinishMessages.h"
#include "protocol/table/TurnMessages.h"

namespace tessel::pisti {

/// What the player may do now.
class AvailableMovesViewModel : public BaseOfAvailableMovesViewModel {
public:
    bool IsMyTurn() const { return canPlayCard || canMakeBluff || canResponseBluff; }

    bool canMakeBluff = false;
    bool canPlayCard = false;
    bool canResponseBluff = false;

private:
    void Parse(const SFSObject& data) override;
};

/// A seat played a card, face down when it is a bluff.
class PlayCardViewModel : public BaseOfPlayCardViewModel {
public:
    bool isBluff = false;

private:
    void Parse(const SFSObject& data) override;
};

/// A seat answered a bluff.
class BluffCallViewModel : public ServerResponse {
public:
    bool isBluff = false;
    int playerId = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// A seat took the pile.
class CollectCardsViewModel : public ServerResponse {
public:
    std::vector<int> discardedCards;
    std::vector<int> closedCards;
    int winnerPlayerId = 0;
    /// The bluffed card, now face up; -1 for none.
    int bluffCardId = -1;
    /// The taking side's score and pistis so far this round.
    int totalScore = 0;
    int totalPisti = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// A new hand. The first deal of a round also lays out the pile.
class DealCardsViewModel : public BaseOfDealCardsViewModel {
public:
    bool isFirstTime = false;
    std::vector<int> groundCards;

private:
    void Parse(const SFSObject& data) override;
};

/// The whole state of a running Pisti table.
class SyncGameStateViewModel : public BaseOfSyncGameStateViewModel {
public:
    class PlayerState : public BasePlayerState {
    public:
        int collectedCardCount = 0;

    private:
        void Parse(const SFSObject& data) override;
    };

    std::vector<std::shared_ptr<PlayerState>> PlayerStates() const { return PlayerStatesAs<PlayerState>(); }

    int deckCardCount = 0;
    /// The top card of the pile is a bluff.
    bool isBluff = false;
    std::vector<int> groundCards;

private:
    void Parse(const SFSObject& data) override;
};

/// A line of scores with the pistis of each round.
class PistiPlayerScore : public PlayerScore {
public:
    explicit PistiPlayerScore(const SFSObject& data);
};

/// A round ended.
class FinishRoundViewModel : public BaseOfFinishRoundViewModel {
    std::shared_ptr<PlayerScore> GetPlayerScore(const SFSObject& line) const override;
};

/// The game ended.
class FinishGameViewModel : public BaseOfFinishGameViewModel {
    std::shared_ptr<PlayerScore> GetPlayerScore(const SFSObject& line) const override;
};

}  // namespace tessel::pisti
