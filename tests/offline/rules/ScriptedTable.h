/*
 * Puts a card game on a deal that the test writes as text, and keeps what the game reports for the
 * test to compare. Parsed card ids go to a dealer that hands them out seat by seat, and the table
 * owns the game, listens to it and drives it through bids, trump and plays. The table adds itself
 * as listener before it starts the game, so the first deal's reports are kept too.
 */
#pragma once

#include <QStringList>
#include <algorithm>

#include "offline/rules/CreateBatakGame.h"
#include "platform/system/Error.h"
#include "platform/system/Random.h"

namespace tessel::offline {

/// Reads "Sa,k,10 H2": a suit letter, then its ranks.
inline Cards ParseCards(const QString& text) {
    Cards cards;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        // The letter's place in "CHSD" is its Suits value: "Sa,k" gives Suits(2) and the ranks
        // "a,k". Another letter, or a small one, gives -1, which is no place in that string.
        const Cards ofSuit = Card::GetCardIds(Suits(QString("CHSD").indexOf(word[0])), word.mid(1));
        cards.insert(cards.end(), ofSuit.begin(), ofSuit.end());
    }
    return cards;
}

// The text must name at least one card; cards after the first are dropped.
inline int ParseCard(const QString& text) {
    return ParseCards(text).at(0);
}

/// The text of the Error that `move` throws; empty when it is accepted.
template <class Move>
std::string Refusal(Move move) {
    // An exception of another type passes through to the test.
    try {
        move();
        return "";
    } catch (const Error& error) {
        return error.what();
    }
}

/// Deals the given hands every round; what is left lies on the ground.
class StackedDealer : public AbstractDealer {
public:
    StackedDealer(QStringList hands, Random& random) : AbstractDealer(random), hands(std::move(hands)) {}

protected:
    void deal() override {
        // The ground cards are copied back, not moved, so that a hand may ask for them and
        // groundCards still has the size used below.
        deck.insert(deck.end(), dealCards.groundCards.begin(), dealCards.groundCards.end());
        for (int seat = 1; seat <= hands.size(); ++seat) {
            Cards cards = ParseCards(hands[seat - 1]);
            popNCard(seat, int(cards.size()), cards);
        }
        // Sorting lays the lowest ids left on the ground, whatever order the deck was in. The
        // hands must leave at least as many cards as the ground takes.
        std::ranges::sort(deck);
        const auto groundEnd = deck.begin() + dealCards.groundCards.size();
        dealCards.groundCards.assign(deck.begin(), groundEnd);
        deck.erase(deck.begin(), groundEnd);
    }

private:
    QStringList hands;
};

/// A started game with a stacked deal, and what it has reported.
class ScriptedTable : public IBatakGame {
public:
    ScriptedTable(GAME_TYPES type, QStringList hands = {}, BatakSettings settings = {5000, -5000}, int starter = 1)
        : game(CreateBatakGame(type, settings, random, std::make_unique<StackedDealer>(hands, random))) {
        // This waits for the body because the handlers write to members declared after game, which
        // exist only by now.
        game->addListener(this);
        game->startGame(starter);
    }

    const AvailableMovesModel& Moves() const { return game->getCurrentAvailableMoves(); }

    void Bid(std::initializer_list<int> bids) {
        for (const int bid : bids) game->selectBid(bid);
    }
    void Trump(Suits suit) { game->selectTrumpSuit({int(suit)}); }
    void Play(const QString& cards) {
        for (const int card : ParseCards(cards)) game->playCard({card});
    }
    /// Lets the bot play a card and names it, as in "_SA".
    std::string BotCard() {
        game->autoPlay();
        return Card::getCardName(game->getPlayedCards().back()).toStdString();
    }
    /// Lets the bots finish the round, and gives its scores by seat.
    std::vector<int> PlayOut() {
        // The old result is cleared first, or a round finished earlier would end the loop at once.
        // onFinishRound fills it during autoPlay.
        for (round.reset(); !round;) game->autoPlay();
        std::vector<int> scores(round->playerScores.size());
        // Player ids count from 1, so player 3 fills scores[2]; back() is the latest round's
        // score.
        for (const FinishGameScore& row : round->playerScores) scores[row.playerId - 1] = row.roundScores.back();
        return scores;
    }

    // Declared before game, which is built with a reference to it and must be destroyed first.
    Random random{7};
    std::unique_ptr<BatakBase> game;
    std::vector<std::string> events;
    std::map<int, int> bids;
    std::vector<SwapCardDataModel> swaps;
    DigInCardsModel digIn;
    PairHandModel pairHand;
    std::optional<FinishRoundModel> round;
    std::optional<FinishGameModel> result;

private:
    void onStartGame(const StartGameModel&) override { events.push_back("game"); }
    void onStartRound(const StartNewRoundModel&) override { events.push_back("round"); }
    void onDealCards(const DealCardsModel&) override { events.push_back("deal"); }
    void onAvailableMoves(const AvailableMovesModel&) override { events.push_back("moves"); }
    void onSelectTrumpSuit(const SelectTrumpSuitModel&) override { events.push_back("trump"); }
    void onOpenHand(const OpenHandModel&) override { events.push_back("open"); }
    void onPlayCardSuccess(const PlayCardModel&) override { events.push_back("card"); }
    void onFirstSpade(const FirstSpadeModel&) override { events.push_back("first trump"); }
    void onTurnFinish(const TurnFinishModel&) override { events.push_back("trick"); }
    // The handlers from here on keep data and add nothing to events. A later report replaces the
    // earlier one, except for swaps, which pile up.
    void onSelectBid(const SelectBidModel& model) override { bids = model.playersBids; }
    void onSwapCard(const SwapCardDataModel& model) override { swaps.push_back(model); }
    void onDigInCard(const DigInCardsModel& model) override { digIn = model; }
    void onPairHand(const PairHandModel& model) override { pairHand = model; }
    void onFinishRound(const FinishRoundModel& model) override { round = model; }
    void onFinishGame(const FinishGameModel& model) override { result = model; }
};

// Holds no space, so ParseCards takes it as one word: 'S' gives the thirteen spades.
inline QString WholeSuit(char suit) {
    return suit + QString("a,k,q,j,10,9,8,7,6,5,4,3,2");
}

}  // namespace tessel::offline
