#pragma once

#include <map>

#include "app/vocabulary/Games.h"
#include "protocol/table/TurnMessages.h"

// The messages of play at the Batak and Spades tables.
namespace tessel::batak {

/// Seats with the number of cards to give to each, in the server's order.
using VictimCounts = std::vector<std::pair<int, int>>;

/// What the player may do now.
class AvailableMovesViewModel : public BaseOfAvailableMovesViewModel {
public:
    AvailableMovesViewModel() = default;
    AvailableMovesViewModel(int currentPlayerId, std::vector<int> cards, std::vector<int> availableBids = {},
                            std::vector<Suits> availableSuits = {}, std::optional<std::vector<int>> diggableCards = {},
                            bool canSwap = false, VictimCounts victimsCardCount = {}, bool isPassableBid = true);

    bool CanPlayCard() const { return !cards.empty(); }
    bool CanSelectBid() const { return !availableBids.empty(); }
    bool CanSelectForDigIn(int cardId) const;
    QString ToString() const override;

    std::vector<int> cards;
    std::vector<int> availableBids;
    std::vector<Suits> availableSuits;
    bool canSelectSuit = false;
    bool canSelectBidBlindNil = false;
    /// Only a tutorial limits the dig-in; absent means any card.
    std::optional<std::vector<int>> diggableCards;
    bool canDigInCard = false;
    bool canSwap = false;
    VictimCounts victimsCardCount;
    bool isPassableBid = false;

private:
    void Parse(const SFSObject& data) override;
};

/// The own hand of a new deal.
class DealCardViewModel : public BaseOfDealCardsViewModel {
public:
    using BaseOfDealCardsViewModel::BaseOfDealCardsViewModel;
};

/// A seat played a card.
class PlayCardViewModel : public BaseOfPlayCardViewModel {
public:
    using BaseOfPlayCardViewModel::BaseOfPlayCardViewModel;
};

/// A seat made its bid.
class SelectBidViewModel : public ServerResponse {
public:
    SelectBidViewModel() = default;
    SelectBidViewModel(int currentPlayerId, int nextPlayerId, std::map<int, int> playerBids, int currentPlayerBid,
                       int nextStateTimer = 0, bool isSabotage = false, bool isPassable = false);

    int nextPlayerId = 0;
    int currentPlayerId = 0;
    /// Every seat's bid so far; at least the one just made.
    std::map<int, int> playerBids;
    int currentPlayerBid = 0;
    int nextStateTimer = 0;
    bool isSabotage = false;
    bool isPassable = false;

private:
    void Parse(const SFSObject& data) override;
};

/// A Spades seat chose for or against blind nil.
class SelectBidBlindNilViewModel : public ServerResponse {
public:
    bool isBidBlindNil = false;
    int playerId = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// A seat named the trump.
class SelectTrumpSuitViewModel : public ServerResponse {
public:
    SelectTrumpSuitViewModel() = default;
    SelectTrumpSuitViewModel(Suits suit, int currentPlayerId, int nextPlayerId)
        : suitId(int(suit)), currentPlayerId(currentPlayerId), nextPlayerId(nextPlayerId) {}

    int suitId = 0;
    int currentPlayerId = 0;
    int nextPlayerId = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// A trick is complete.
class TurnFinishViewModel : public ServerResponse {
public:
    TurnFinishViewModel() = default;
    explicit TurnFinishViewModel(int turnWinner) : turnWinner(turnWinner) {}

    int turnWinner = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// The round's first spade was played, so spades may now be led.
class FirstSpadeViewModel : public ServerResponse {};

/// A seat's hand is laid open for everyone.
class OpenHandViewModel : public ServerResponse {
public:
    OpenHandViewModel() = default;
    OpenHandViewModel(int playerId, std::vector<int> cards);

    /// In display order.
    std::vector<int> cards;
    int playerId = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// The partner's hand, shown to the player alone.
class PairHandViewModel : public ServerResponse {
public:
    PairHandViewModel() = default;
    explicit PairHandViewModel(std::vector<int> cards);

    /// In display order.
    std::vector<int> cards;

private:
    void Parse(const SFSObject& data) override;
};

/// A seat took the spare cards and buried as many.
class DigInCardsViewModel : public ServerResponse {
public:
    DigInCardsViewModel() = default;
    DigInCardsViewModel(int playerId, std::vector<int> newCards, std::vector<int> oldCards)
        : newCards(std::move(newCards)), oldCards(std::move(oldCards)), playerId(playerId) {}

    QString ToString() const;

    std::vector<int> newCards;
    std::vector<int> oldCards;
    int playerId = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// The exchange of cards before a round of 3-5-8.
class SwapCardsViewModel : public ServerResponse {
public:
    /// The perpetrator gives cards to the victim and takes others back.
    struct SwapCard {
        static SwapCard From(const SFSObject& data);

        int perpetratorId = 0;
        int victimId = 0;
        std::vector<int> takenCards;
        std::vector<int> givenCards;
    };

    QString ToString() const;

    std::vector<SwapCard> swapCards;
    int nextPlayerId = 0;
    int nextStateTimer = 0;

private:
    void Parse(const SFSObject& data) override;
};

}  // namespace tessel::batak
