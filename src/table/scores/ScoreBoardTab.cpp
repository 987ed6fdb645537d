/*
 * Shows the total and the score of each round for the current game. OnShow sets up what depends on
 * the game's rules, then subscribes to score updates and fills the figures once by hand, since the
 * subscription brings only later changes.
 */
#include "table/scores/ScoreBoardTab.h"

#include "platform/system/Error.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"
#include "table/scores/ScoreController.h"

namespace tessel {
namespace {

ScoreController& Scores() {
    return *TurnBasedGame::GamePlayControl()->ScoreController();
}

}  // namespace

void ScoreBoardIconTitle::UpdateUI() {
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    if (!game) return;
    // A game mode without an entry keeps the image that is already set.
    SetSecondColumnImage(uiConfigsByGameType.value(EnumName(game->GameMode()), secondColumnImage).toString());
}

void ScoreBoardTab::OnShow() {
    const TurnBasedGame& game = *Require(GamePlayControl::CurrentGame(), "The game");
    const bool hasTwoFigures = game.MainGameType() == MAIN_GAME_TYPES::PISTI || game.GameMode() == GAME_TYPES::SPADES;
    Scene::SetActive(scoreIconsTitle, hasTwoFigures);

    scoreStates->SetState(ScoreController::GameFinishType());
    roundCount->SetParams({ScoreController::RoundCount()});
    minScore->SetParams({ScoreController::FinishMin()});
    maxScore->SetParams({ScoreController::FinishMax()});

    // A finished round is among the updates.
    listening.Add(Scores().OnScoreUpdated, this, &ScoreBoardTab::UpdateScores);
    UpdateScores();
}

void ScoreBoardTab::UpdateScores() {
    totalScores->SetScore(Scores().TotalScores());
    const ScoreController::Rounds rounds = Scores().RoundScores();
    // The rounds are captured by copy, so the callback does not depend on this function's local.
    // Rows are numbered from 1: index 0 shows round 1.
    roundList->Setup<ScoreboardItem>(
        std::ssize(rounds), [rounds](int index, ScoreboardItem& row) { row.SetScore(rounds[index], index + 1); });
}

}  // namespace tessel
