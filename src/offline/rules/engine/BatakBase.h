#pragma once

#include <limits>
#include <memory>

#include "offline/rules/bots/BatakAI.h"
#include "offline/rules/engine/BatakPlayer.h"
#include "offline/rules/engine/Dealers.h"
#include "offline/rules/engine/IBatakGame.h"
#include "offline/rules/engine/Trick.h"

namespace tessel::offline {

/// What the owner of a table decides.
struct BatakSettings {
    /// The game ends when a total reaches either limit.
    int finishAtScoreMax = 0;
    int finishAtScoreMin = 0;
    /// The tricks in one round that break the pot.
    int potThreshold = std::numeric_limits<int>::max();
    bool onlyGameWinnerWinsPot = false;
    /// By seat, the strength of its last five hands. A seat that had only weak ones is dealt a strong hand.
    std::map<int, std::vector<int>> handValences;
};

/// The constants of a variant.
struct BatakVariant {
    int numberOfPlayers = 4;
    /// Also the tricks of a round, and the king bid.
    int maxCardOnHand = 13;
    int groundCardNumber = 0;
    /// The bid that the round starter is held to when everybody passes.
    int minBid = 0;
    /// The tricks that every seat but the bid winner must take.
    int leastHandsToBeTaken = 1;
    /// Seats 1 to this number are scored.
    int groupCount = 4;
    /// What the others score when one side takes every trick.
    int kingPunishmentPoint = 0;
    /// Whether trumps may be led before one has been played.
    bool canTrumpPlayable = false;
    /// Whether the first trump of a round is announced.
    bool isFirstTrumpAvailable = false;
    /// The suit that is always trump, or -1 when the bid winner names it.
    int fixedTrumpSuit = -1;
};

/// The rules of one Batak table, from the deal to the results. Each move is for the seat whose turn it is; one that is
/// not allowed throws Error and changes nothing. Between rounds the engine waits for its owner to call startRound.
class BatakBase {
public:
    /// What a variant is built from.
    struct Setup {
        BatakSettings settings;
        std::unique_ptr<AbstractDealer> cardDealer;
        std::unique_ptr<BatakAI> ai;
    };

    BatakBase(const BatakBase&) = delete;
    BatakBase& operator=(const BatakBase&) = delete;
    virtual ~BatakBase() = default;

    /// The listener must outlive the game or be removed.
    void addListener(IBatakGame* listener) { listeners.push_back(listener); }
    /// Removes the first listener.
    void removeListener();

    void startGame(int starterPlayer);
    virtual void startRound();

    /// 0 is a pass.
    void selectBid(int bid);
    void selectTrumpSuit(SelectTrumpSuitModel selectTrump);
    void playCard(PlayCardModel playCardModel);
    /// The bot makes the pending move.
    virtual void autoPlay();

    virtual void onPlayerLeft(int playerId) { std::erase(potPlayers, playerId); }
    /// Judges a card request: 1 when it is legal, 0 when it only comes late, -1 when the seat cannot have meant it.
    virtual int isHacking(int cardId, int playerId) const;
    SyncGameStateModel getGameState(int playerId) const;

    const BatakVariant& getVariant() const { return variant; }
    int getNumberOfPlayers() const { return variant.numberOfPlayers; }
    int getMaxBid() const { return variant.maxCardOnHand; }
    int getNextPlayerId(int playerId) const;
    int getPreviousPlayerId(int playerId) const;

    const std::vector<BatakPlayer>& getPlayers() const { return players; }
    /// Throws for a seat that the table does not have.
    const BatakPlayer& getPlayerById(int playerId) const;
    const BatakPlayer& getCurrentPlayer() const { return getPlayerById(currentAvailableMoves.currentPlayerId); }
    const AvailableMovesModel& getCurrentAvailableMoves() const { return currentAvailableMoves; }

    const Cards& getCardsOnPile() const { return cardsOnPile; }
    /// Buried cards count as played, yet stay among the remaining ones.
    const Cards& getPlayedCards() const { return playedCards; }
    const Cards& getRemainingCards() const { return remainingCards; }
    const Cards& getGroundCards() const { return groundCards; }
    /// The tricks of this round, the unfinished one included.
    const std::vector<TurnBasisPlayedCards>& getRespectivelyPlayedCards() const { return respectivelyPlayedCards; }

    int getCurrentRound() const { return currentRound; }
    int getRoundStarter() const { return roundStarter; }
    int getMaxBidOnGame() const { return maxBid; }
    /// The bid winner, or -1.
    int getTrumper() const { return trumper; }
    int getTrumpSuit() const { return trumpSuit; }
    bool isTrumpSuitSelected() const { return trumpSuitSelected; }
    bool isTrumpPlayable() const { return trumpPlayable; }

    /// The seat whose hand lies open, or -1.
    virtual int getHandOpener() const { return -1; }
    virtual std::optional<Cards> getOpenedCards() const { return std::nullopt; }
    virtual std::optional<Cards> getPairCards(int playerId) const { return std::nullopt; }
    /// The seat that is credited with the tricks and the score of this one.
    virtual int getTurnWinner(int playerId) const { return playerId; }
    int getWonCount(int playerId) const { return getPlayerById(getTurnWinner(playerId)).currentPoint; }
    bool hasPot(int playerId) const;

protected:
    BatakBase(const BatakVariant& variant, Setup setup);

    virtual int assignRoundPoints(int currentPoint, int bid) = 0;
    virtual void setCurrentAvailableMoves(int playerId);
    virtual std::vector<int> getAvailableBids() const;
    virtual int findNextPlayerForBid(int currentPlayer, int bid);
    virtual void updateMinBid(int bidWinner);
    virtual void fireOnTrumpSelected(const SelectTrumpSuitModel& selectTrump);
    virtual void finishRound();
    virtual void finishGame();

    BatakPlayer& seat(int playerId);
    BatakAI& bot() { return *ai; }
    /// Makes `moves` the pending move and announces it.
    void offer(AvailableMovesModel moves);
    void announceBid(int playerId, int bid, int nextPlayerId);

    template <class Model>
    void fire(void (IBatakGame::*event)(const Model&), const std::type_identity_t<Model>& model) {
        for (IBatakGame* listener : listeners) (listener->*event)(model);
    }

    Cards groundCards;
    Cards playedCards;
    int trumper = -1;

private:
    void dealRound();
    void applyHandValences(DealCardsModel& deal) const;
    int awardBidding(int winner);
    void putOnPile(BatakPlayer& player, int cardId);
    void finishTrick(int turnWinner);
    void breakPotIfDue(BatakPlayer& player);
    void scoreRound();
    bool hasReachedScoreLimit() const;
    bool isTiedAtTheTop() const;
    std::span<const BatakPlayer> scoredPlayers() const { return std::span(players).first(variant.groupCount); }
    std::vector<FinishGameScore> getGameScores() const;

    const BatakVariant variant;
    const BatakSettings settings;
    const std::unique_ptr<AbstractDealer> cardDealer;
    const std::unique_ptr<BatakAI> ai;
    std::vector<IBatakGame*> listeners;

    std::vector<BatakPlayer> players;
    std::vector<int> potPlayers;
    int currentRound = 0;
    int extraRoundNumber = 0;
    int roundStarter = 1;

    AvailableMovesModel currentAvailableMoves;
    Cards remainingCards;
    Cards cardsOnPile;
    std::vector<TurnBasisPlayedCards> respectivelyPlayedCards;
    int maxBid = 0;
    int kingPlayer = -1;
    int trumpSuit = -1;
    bool trumpSuitSelected = false;
    bool trumpPlayable = false;
    bool firstTrump = false;
};

}  // namespace tessel::offline
