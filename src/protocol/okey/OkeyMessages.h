#pragma once

#include "protocol/table/TurnMessages.h"

// Drawing and discarding at both Okey tables. The wire says "card" for a tile.
namespace tessel::okey {

/// What the player may do now.
class AvailableMovesViewModel : public BaseOfAvailableMovesViewModel {
public:
    AvailableMovesViewModel() = default;
    AvailableMovesViewModel(int currentPlayerId, bool canPlayCard, bool canTakeCard, bool canShowIndicator,
                            bool canTakeCardFromPlayer, bool canCollectCards, bool canGiveBackCard, bool canAddCard,
                            std::optional<int> lastTookCardFromPlayer, bool canGoPair, bool canOpenHandPair,
                            bool canOpenHandRunSet, bool canMeld);

    QString ToString() const override;

    bool canPlayCard = false;
    bool canTakeCard = false;
    bool canShowIndicator = false;
    bool canTakeCardFromPlayer = false;
    bool canCollectCards = false;
    bool canGiveBackCard = false;
    bool canOpenHand = false;
    bool canAddCard = false;
    /// The tile taken from the left this turn, while it may still go back.
    std::optional<int> lastTookCardFromPlayer;

    // Only tutorials switch these off.
    bool canGoPair = true;
    bool canOpenHandPair = true;
    bool canOpenHandRunSet = true;
    bool canMeld = true;

private:
    void Parse(const SFSObject& data) override;
};

/// The own tiles of a new hand, with the indicator.
class DealCardsViewModel : public BaseOfDealCardsViewModel {
public:
    DealCardsViewModel() = default;
    DealCardsViewModel(std::vector<int> cards, int middleCardId, int deckSize, std::vector<int> specialCardIds);

    int middleCardId = 0;
    int deckSize = 0;
    /// The wild tiles of this hand.
    std::vector<int> specialCardIds;

private:
    void Parse(const SFSObject& data) override;
};

/// A seat discarded a tile.
class PlayCardViewModel : public BaseOfPlayCardViewModel {
public:
    PlayCardViewModel() = default;
    PlayCardViewModel(int cardId, int currentPlayerId, int nextPlayerId, int penaltyPoint)
        : BaseOfPlayCardViewModel(cardId, currentPlayerId, nextPlayerId), penaltytPoint(penaltyPoint) {}

    int penaltytPoint = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// A seat drew from the middle stack.
class TakeCardFromDeckViewModel : public ServerResponse {
public:
    TakeCardFromDeckViewModel() = default;
    TakeCardFromDeckViewModel(int currentPlayerId, int takeCardId, int deckSize)
        : currentPlayerId(currentPlayerId), takeCardId(takeCardId), deckSize(deckSize) {}

    int currentPlayerId = 0;
    int takeCardId = 0;
    int deckSize = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// A message that names one seat and one tile.
class SeatAndTileViewModel : public ServerResponse {
public:
    SeatAndTileViewModel() = default;
    SeatAndTileViewModel(int currentPlayerId, int cardId) : currentPlayerId(currentPlayerId), cardId(cardId) {}

    int currentPlayerId = 0;
    int cardId = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// A seat took its left neighbour's discard.
class TakeCardFromPlayerViewModel : public SeatAndTileViewModel {
public:
    using SeatAndTileViewModel::SeatAndTileViewModel;
};

/// A seat gave that tile back.
class GiveBackCardViewModel : public SeatAndTileViewModel {
public:
    using SeatAndTileViewModel::SeatAndTileViewModel;
};

/// A seat showed the twin of the indicator.
class ShowIndicatorViewModel : public SeatAndTileViewModel {};

/// Another seat drew from the middle stack.
class PlayerTookCardViewModel : public ServerResponse {
public:
    PlayerTookCardViewModel() = default;
    PlayerTookCardViewModel(int currentPlayerId, int takeCardCount, int deckCardCount)
        : takeCardCount(takeCardCount), deckCardCount(deckCardCount), currentPlayerId(currentPlayerId) {}

    int takeCardCount = 0;
    int deckCardCount = 0;
    int currentPlayerId = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// The discards went back into the middle stack.
class StackJoinedToDeckViewModel : public ServerResponse {
public:
    int deckSize = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// A seat declared that it goes for pairs.
class GoPairViewModel : public ServerResponse {
public:
    GoPairViewModel() = default;
    explicit GoPairViewModel(int playerId) : playerId(playerId) {}

    int playerId = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// The server refused a finish.
class TryFinishGameFailedViewModel : public ServerResponse {
public:
    int playerId = 0;

private:
    void Parse(const SFSObject& data) override;
};

}  // namespace tessel::okey
