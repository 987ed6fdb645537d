/*
 * Lets bots play whole games of each supported variant and checks the engine from outside.
 * PlayGames creates a game from a seed, and a Referee registers as its listener and drives it
 * round by round. On the way the callbacks check that no card is lost or doubled, and that scores,
 * ties and the end of the game follow the rules as worked out here independently. The seed fixes
 * the random source, so the trace of a failure is enough to replay it.
 */
#include <gmock/gmock.h>

#include <numeric>
#include <utility>

#include "offline/rules/CreateBatakGame.h"
#include "offline/rules/bots/DiscardAI.h"
#include "offline/rules/bots/SoloAI.h"
#include "offline/rules/variants/DiscardGame.h"
#include "offline/rules/variants/SoloGame.h"
#include "platform/system/Random.h"

namespace tessel::offline {
namespace {

constexpr int GamesPerVariant = 60;
// A bound for games that would not end; reaching it fails the isOver check.
constexpr int MostRoundsPerGame = 500;

/// Lets the bots play one game. The engine throws on any illegal move.
class Referee : public IBatakGame {
public:
    // The game keeps a pointer to this listener, so the referee has to live as long as the game is
    // being played.
    Referee(BatakBase& game, GAME_TYPES type, int limit) : game(game), type(type), limit(limit) {
        game.addListener(this);
    }

    void Run(int starter) {
        game.startGame(starter);
        // A failed expectation does not throw, so the loop has to ask for failures itself.
        while (!isOver && game.getCurrentRound() < MostRoundsPerGame && !testing::Test::HasFailure()) {
            // The flag is cleared in the same step that reads it, so startRound runs once after
            // each finished round and autoPlay makes the other moves.
            std::exchange(isBetweenRounds, false) ? game.startRound() : game.autoPlay();
        }
        EXPECT_TRUE(isOver);
    }

private:
    void onAvailableMoves(const AvailableMovesModel&) override {
        Cards all = game.getGroundCards();
        for (const BatakPlayer& player : game.getPlayers()) {
            all.insert(all.end(), player.hand.begin(), player.hand.end());
            all.insert(all.end(), player.playedCards.begin(), player.playedCards.end());
            // getMaxBid doubles as the number of cards per seat: 4 seats with 13 cards, or 3 seats
            // with 16 and 4 on the ground, make 52.
            EXPECT_EQ(int(player.hand.size() + player.playedCards.size()), game.getMaxBid());
        }
        // Sorted, the cards must be exactly 0 to 51, which reveals a lost card as well as a
        // duplicate.
        std::ranges::sort(all);
        Cards pack(Card::PackSize);
        std::iota(pack.begin(), pack.end(), 0);
        EXPECT_EQ(all, pack);
    }

    void onFinishRound(const FinishRoundModel& round) override {
        isBetweenRounds = true;
        const auto& rows = round.playerScores;
        int tricks = 0;
        for (const FinishGameScore& row : rows) tricks += row.takenHandsOnRounds.back();
        EXPECT_EQ(tricks, game.getMaxBid());

        // Relies on the rows being ordered by total, highest first. The last row can then reach
        // the lower limit while the first reaches the upper one.
        const bool isAtLimit = rows.front().totalScore >= limit || rows.back().totalScore <= -limit;
        const bool isTied = rows[0].totalScore == rows[1].totalScore;
        EXPECT_EQ(round.gameFinished, isAtLimit && !isTied);
        // A tie at the top once the limit is reached forces another round, and the count must
        // agree with the engine's own.
        if (isAtLimit && isTied) ++extraRounds;
        EXPECT_EQ(round.extraRoundNumber, extraRounds);

        // A round in which one side takes every trick is scored by special rules, so the ordinary
        // formula is not applied to it.
        if (std::ranges::any_of(rows, [&](auto& row) { return row.takenHandsOnRounds.back() == game.getMaxBid(); }))
            return;
        for (const FinishGameScore& row : rows) {
            EXPECT_EQ(row.roundScores.back(), DueScore(row.takenHandsOnRounds.back(), row.bids.back()));
        }
    }

    // For GAME358 6 tricks on a bid of 8 give -2. For SOLO a bid of 5 pays 51 for 6 tricks, but
    // costs 50 for 4 tricks or for 8, since three or more above the bid also fail. Otherwise the
    // tricks themselves count, and missing the bid costs the highest bid of the game.
    int DueScore(int tricks, int bid) const {
        if (type == GAME_TYPES::GAME358) return tricks - bid;
        if (type == GAME_TYPES::SOLO) return tricks < bid || tricks >= bid + 3 ? -10 * bid : tricks + 9 * bid;
        return tricks >= bid ? tricks : -game.getMaxBidOnGame();
    }

    void onFinishGame(const FinishGameModel&) override { isOver = true; }

    BatakBase& game;
    GAME_TYPES type;
    int limit;
    int extraRounds = 0;
    bool isBetweenRounds = false;
    bool isOver = false;
};

template <class Create>
void PlayGames(GAME_TYPES type, Create create) {
    // SOLO needs a higher limit because its scores run at about ten times the bid.
    const int limit = type == GAME_TYPES::SOLO ? 200 : type == GAME_TYPES::GAME358 ? 12 : 31;
    for (int seed = 0; seed < GamesPerVariant && !testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE(EnumName(type).toStdString() + ", seed " + std::to_string(seed));
        // Declared before the game, whose dealer may draw from it, and therefore destroyed after
        // it.
        Random random(seed);
        const std::unique_ptr<BatakBase> game = create(BatakSettings{limit, -limit}, random);
        // Starters run from 1 to 3, which are valid seats at three-seat tables too.
        Referee(*game, type, limit).Run(seed % 3 + 1);
    }
}

// Builds the game directly, bypassing CreateBatakGame, so that a chosen bot can be seated. The
// signature is the one PlayGames calls.
template <class Game, class Bot>
std::unique_ptr<BatakBase> Create(BatakSettings settings, Random& random) {
    return std::make_unique<Game>(BatakBase::Setup{
        settings, std::make_unique<StandardDealer>(0, std::vector<int>(), random), std::make_unique<Bot>()});
}

TEST(BotGames, KeepEveryCardScoreByTheRulesAndEnd) {
    using enum GAME_TYPES;
    for (const GAME_TYPES type : {SOLO, BIDDING, PAIRED, DISCARD, GAME358}) {
        PlayGames(type,
                  [type](BatakSettings settings, Random& random) { return CreateBatakGame(type, settings, random); });
    }
}

TEST(BotGames, AlsoWithTheOlderBots) {
    PlayGames(GAME_TYPES::SOLO, Create<SoloGame, SoloAIv2>);
    PlayGames(GAME_TYPES::BIDDING, Create<BiddingGame, BiddingAIv2>);
    PlayGames(GAME_TYPES::DISCARD, Create<DiscardGame, DiscardAIv2>);
}

TEST(StandardDealer, GivesEverySeatAHighCard) {
    Random random(3);
    StandardDealer dealer(1, {Card::ACE}, random);
    for (int deal = 0; deal < 20; ++deal) {
        // Four hands of 13 use up the pack, so each must get exactly one of the four aces. ACE
        // stands for the rank here, as a single card could be in one hand at most.
        for (const PlayerHand& hand : dealer.deal(4, 13, 0).playerHands) EXPECT_TRUE(isContains(hand.cards, Card::ACE));
    }
}

}  // namespace
}  // namespace tessel::offline
