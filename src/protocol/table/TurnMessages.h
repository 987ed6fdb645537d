#pragma once

#include "net/ServerResponse.h"

// The messages of play that every family shares or extends. Player ids are seats from 1; times are milliseconds.
namespace tessel {

/// A new round starts.
class StartNewRoundViewModel : public ServerResponse {
public:
    StartNewRoundViewModel() = default;
    StartNewRoundViewModel(int starterPlayerId, int extraRoundNumber)
        : starterPlayerId(starterPlayerId), extraRoundNumber(extraRoundNumber) {}

    bool HasExtraRound() const { return extraRoundNumber > 0; }

    int starterPlayerId = 0;
    int extraRoundNumber = 0;

protected:
    void Parse(const SFSObject& data) override;
};

/// A seat's turn starts.
class TurnStartViewModel : public ServerResponse {
public:
    TurnStartViewModel() = default;
    TurnStartViewModel(int playerId, int countDown) : playerId(playerId), countDown(countDown) {}

    int playerId = 0;
    int countDown = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// Whose move it is. Each family adds what that seat may do.
class BaseOfAvailableMovesViewModel : public ServerResponse {
public:
    BaseOfAvailableMovesViewModel() = default;
    explicit BaseOfAvailableMovesViewModel(int currentPlayerId) : currentPlayerId(currentPlayerId) {}

    virtual QString ToString() const;

    int currentPlayerId = 0;
    /// The server's number for this move, which the answer must carry.
    int movementIndex = 0;
    int countDown = 0;

protected:
    void Parse(const SFSObject& data) override;
};

/// The own hand of a new deal.
class BaseOfDealCardsViewModel : public ServerResponse {
public:
    BaseOfDealCardsViewModel() = default;
    explicit BaseOfDealCardsViewModel(std::vector<int> cards);

    /// In display order.
    std::vector<int> cards;

protected:
    void Parse(const SFSObject& data) override;
};

/// A seat played a card or discarded a tile.
class BaseOfPlayCardViewModel : public ServerResponse {
public:
    BaseOfPlayCardViewModel() = default;
    BaseOfPlayCardViewModel(int cardId, int currentPlayerId, int nextPlayerId)
        : cardId(cardId), currentPlayerId(currentPlayerId), nextPlayerId(nextPlayerId) {}

    int cardId = 0;
    int currentPlayerId = 0;
    int nextPlayerId = 0;

protected:
    void Parse(const SFSObject& data) override;
};

}  // namespace tessel
