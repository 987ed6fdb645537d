#pragma once

#include <map>
#include <optional>

#include "offline/rules/Card.h"

// What the engine reports. Every model owns its lists, so a copy may wait in a queue while the game goes on.
namespace tessel::offline {

struct StartGameModel {};

struct StartNewRoundModel {
    int starterPlayerId = 0;
    int extraRoundNumber = 0;
};

/// The pending move: who is to act, and what that seat may do.
struct AvailableMovesModel {
    /// Keeps the seat, `winnable`, `gameModes` and the movement index.
    void clearAvailableMoves();
    /// Without the victims and `gameModes`.
    AvailableMovesModel copy() const;
    bool isEqualWith(const AvailableMovesModel& other) const { return movementIndex == other.movementIndex; }
    bool isCurrentPlayer(int playerId) const { return playerId == currentPlayerId; }

    Cards availableCards;
    std::vector<int> availableBids;
    bool selectTrumpSuit = false;
    int currentPlayerId = 1;
    bool digInCard = false;
    bool swapCard = false;
    std::map<int, int> victimPlayerAndCardCount;
    bool winnable = false;
    bool gameModes = false;
    int movementIndex = 0;
};

struct SelectBidModel {
    int bid = 0;
    int currentPlayerId = 0;
    int nextPlayerId = 0;
    /// By seat: -1 before a seat has bid, 0 for a pass.
    std::map<int, int> playersBids;
};

struct SelectTrumpSuitModel {
    int suitId = -1;
    int currentPlayerId = 0;
    int nextPlayerId = 0;
};

/// The hand of the bid winner's partner, for every seat to see.
struct OpenHandModel {
    int playerId = 0;
    Cards cards;
};

/// The bid winner's hand, shown only to the partner `playerId`.
struct PairHandModel {
    int playerId = 0;
    Cards cards;
};

struct DigInCardsModel {
    /// Taken from the ground.
    Cards newCards;
    /// Buried.
    Cards oldCards;
    int playerId = 0;
};

struct SwapCardDataModel {
    /// The same swap with every card face down.
    SwapCardDataModel observerData() const;

    int perpetratorId = 0;
    int victimId = 0;
    Cards givenCards;
    Cards takenCards;
    /// In a request, the cards for each victim.
    std::map<int, Cards> playerCardMap;
};

struct PlayCardModel {
    int cardId = Card::None;
    int currentPlayerId = 0;
    int nextPlayerId = 0;
};

/// The round's first trump, whatever its suit.
struct FirstSpadeModel {};

struct TurnFinishModel {
    int turnWinner = 0;
    int turnWinnerPoints = 0;
};

/// One row of the results.
struct FinishGameScore {
    int playerId = 0;
    int place = 0;
    bool hasPot = false;
    std::vector<int> roundScores;
    int totalScore = 0;
    std::vector<int> bids;
    std::vector<int> takenHandsOnRounds;
    int jackpotBreakRound = -1;
    bool isKing = false;
};

struct FinishRoundModel {
    /// The last round score of each row that has one.
    std::vector<int> getCurrentRoundScores() const;

    std::vector<FinishGameScore> playerScores;
    int extraRoundNumber = 0;
    bool gameFinished = false;
};

struct FinishGameModel {
    bool hasJackpot() const;
    /// Throws when no row has the first place.
    const FinishGameScore& getWinner() const;

    std::vector<FinishGameScore> scores;
};

struct PlayerGameStateModel {
    int playerId = 0;
    std::vector<int> scores;
    int stackCardId = Card::None;
    int bid = -1;
    int wonTurn = 0;
    bool hasPot = false;
    int gift = -1;
};

/// The table as one seat sees it.
struct SyncGameStateModel {
    void setGift(int playerId, int giftId);

    Cards stack;
    int currentPlayerId = 0;
    int openHandPlayerId = -1;
    int cardDealerPlayerId = 0;
    int trumperPlayerId = -1;
    int trumpSuitId = -1;
    int currentRound = 0;
    std::optional<Cards> ownCards;
    std::optional<Cards> pairCards;
    std::optional<Cards> openedCards;
    std::vector<PlayerGameStateModel> playerGameStates;
    bool firstTrump = false;
};

}  // namespace tessel::offline
