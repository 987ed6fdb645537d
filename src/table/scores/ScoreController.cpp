/*
 * Turns the table's network events into a table of scores, rounds by columns, which the views read
 * back through the getters. Handlers write the finished rounds, the round in play and a correction
 * per column; the getters widen or cut what they return to the current column count. A change is
 * announced through OnScoreUpdated after the fields are written, so listeners that ask for totals
 * see the new ones. Subscriptions live from activation to deactivation, which also drops the
 * scores.
 */
#include "table/scores/ScoreController.h"

#include <numeric>

#include "net/SFSObserver.h"
#include "platform/system/Error.h"
#include "protocol/pisti/PistiMessages.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"

namespace tessel {
namespace {

const ITurnBasedGameConfig& Config() {
    return Require(GamePlayControl::CurrentGame(), "The game")->Config();
}

/// With exactly the table's columns, whatever a message held.
ScoreController::Round Fitted(ScoreController::Round round) {
    round.resize(ScoreController::ScoreCount());
    return round;
}

}  // namespace

// Four seats make 4 columns in a single game and 2 in a paired one. Without a game it gives 0
// instead of throwing, so Fitted then yields empty rounds.
int ScoreController::ScoreCount() {
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    if (!game) return 0;
    return game->IsPaired() ? game->PlayerCount() / 2 : game->PlayerCount();
}

int ScoreController::FinishMax() {
    return Config().FinishMax();
}

int ScoreController::FinishMin() {
    return Config().FinishMin();
}

int ScoreController::RoundCount() {
    return Config().RoundCount();
}

GAME_FINISH_TYPE ScoreController::GameFinishType() {
    return Config().GameFinishType();
}

ScoreController::Round ScoreController::CurrentRoundScore() const {
    return Fitted(currentRoundScore);
}

// After two finished rounds this gives 2 rows, and 3 once the next round has started. Before the
// first round ends it gives one row, of zeros if nothing was scored.
ScoreController::Rounds ScoreController::RoundScores() const {
    Rounds rounds = finishedRounds;
    if (isRoundContinue || rounds.empty()) rounds.push_back(CurrentRoundScore());
    return rounds;
}

// The correction is the starting value, so a column with rounds of 50 and 30 and a correction of
// -20 totals 60. Points of the round in play are included.
ScoreController::Round ScoreController::TotalScores() const {
    Round totals = Fitted(beyondTheRounds);
    for (const Round& round : RoundScores()) {
        std::ranges::transform(totals, Fitted(round), totals.begin(), std::plus());
    }
    return totals;
}

void ScoreController::OnActivated() {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnFinishRound, this, &ScoreController::OnFinishRound);
    listening.Add(hub.OnStartNewGame, this, &ScoreController::OnStartNewGame);
    listening.Add(hub.OnStartNewRound, this, &ScoreController::OnStartNewRound);
    listening.Add(hub.OnSyncGameState, this, &ScoreController::OnSyncGameState);
    // The table reads the new totals in its own listener.
    listening.AddToFirst(hub.OnCollectCards, this, &ScoreController::OnCollectCards);
}

void ScoreController::OnDeactivated() {
    listening.Clear();
    finishedRounds.clear();
    beyondTheRounds.clear();
    ResetCurrentScore();
}

void ScoreController::OnFinishRound(const BaseOfFinishRoundViewModel& e) {
    Round round;
    beyondTheRounds.clear();
    for (const auto& line : e.Scores()) {
        round.push_back(line->CurrentRoundScore());
        // What the line's total holds beyond the sum of its rounds: a total of 60 over rounds of
        // 50 and 30 leaves -20. It is computed afresh at each finish, never added to the older
        // one.
        const int rounds = std::transform_reduce(line->scores.begin(), line->scores.end(), 0, std::plus(),
                                                 [](const RoundScore& one) { return one.score; });
        beyondTheRounds.push_back({.score = line->TotalScore().score - rounds});
    }
    finishedRounds.push_back(Fitted(round));
    ResetCurrentScore();
    // From here until the next round starts, RoundScores leaves out the current round, which would
    // otherwise show as an extra row of zeros.
    isRoundContinue = false;
    FireOnScoreUpdated();
}

void ScoreController::OnStartNewGame() {
    finishedRounds.clear();
    beyondTheRounds.clear();
    FireOnScoreUpdated();
}

void ScoreController::OnStartNewRound() {
    isRoundContinue = true;
    ResetCurrentScore();
}

void ScoreController::OnSyncGameState(const BaseOfSyncGameStateViewModel& e) {
    // The snapshot holds the whole game, so it replaces whatever was counted before.
    beyondTheRounds.clear();
    // The first seat's list sets the number of rounds. Every cell starts at zero, so a seat with a
    // shorter list leaves zeros behind.
    finishedRounds.assign(e.playerStates.empty() ? 0 : e.playerStates.front()->scores.size(), Round(ScoreCount()));
    currentRoundScore = Round(ScoreCount());

    // In a paired game four seats meet two columns, and the first two seats fill them.
    const size_t columns = std::min(currentRoundScore.size(), e.playerStates.size());
    for (size_t column = 0; column < columns; ++column) {
        const auto& seat = *e.playerStates[column];
        for (size_t round = 0; round < std::min(finishedRounds.size(), seat.scores.size()); ++round) {
            finishedRounds[round][column] = seat.scores[round];
        }
        currentRoundScore[column] = seat.currentRoundScore;
    }
    isRoundContinue = true;
    FireOnScoreUpdated();
}

void ScoreController::OnCollectCards(const pisti::CollectCardsViewModel& e) {
    currentRoundScore = CurrentRoundScore();
    // Odd player ids count for column 0 and even ones for column 1: players 1 and 3 share the
    // first, 2 and 4 the second.
    const size_t side = e.winnerPlayerId % 2 == 0 ? 1 : 0;
    if (e.winnerPlayerId < 1 || side >= currentRoundScore.size()) return;

    // The message carries running totals for the round, so they replace the cell and are not added
    // to it.
    currentRoundScore[side] = {.score = e.totalScore, .pistiCounter = e.totalPisti};
    FireOnScoreUpdated();
}

}  // namespace tessel
