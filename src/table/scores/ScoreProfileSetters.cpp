/*
 * Lays out the faces, separators and colours that go with the score columns, from the seats of the
 * current game. The base step stores the seat and column counts and hands out the players; the
 * derived setters run it first, because their own steps divide by those counts or read the seat
 * colours.
 */
#include "table/scores/ScoreProfileSetters.h"

#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"
#include "table/scores/ScoreController.h"

namespace tessel {

void ScoreProfileSetter::SetProfiles() {
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    if (!game) return;
    SetSeatCount(game->PlayerCount());
    SetColumnCount(ScoreController::ScoreCount());

    QList<PlayerActor*> seats;
    // Column numbers serve as player ids from 1. Appending one column's players after another
    // keeps partners in neighbouring items.
    for (int column = 0; column < columnCount; ++column) seats += game->GetWinnersByPlayerId(column + 1);

    for (int index = 0; index < lines.size(); ++index) Scene::SetActive(lines[index], index < columnCount - 1);
    for (int index = 0; index < scoreProfileItems.size(); ++index) {
        scoreProfileItems[index]->SetActive(index < seatCount);
        // Past the end of the list value() gives null, so unused items lose their former player.
        scoreProfileItems[index]->SetPlayer(seats.value(index));
    }
}

void ScoreboardProfileSetter::SetProfiles() {
    ScoreProfileSetter::SetProfiles();
    for (int column = 0; column < totalScoresImages.size(); ++column) {
        // The first seat of the column lends its colour: with 4 seats in 2 columns these are items
        // 0 and 2.
        const BaseOfScoreBoardProfileItem* first = scoreProfileItems.value(column * SeatsPerColumn());
        totalScoresImages[column]->SetActive(column < columnCount);
        if (first) totalScoresImages[column]->SetColor(first->seatColor);
    }
}

void GameHudScoreProfileSetter::OnActivated() {
    // The base calls the virtual SetProfiles, so the totals are filled in before the first score
    // event.
    ScoreProfileSetter::OnActivated();
    ScoreController* scores = TurnBasedGame::GamePlayControl()->ScoreController();
    listening.Add(scores->OnScoreUpdated, this, &GameHudScoreProfileSetter::SetProfiles);
}

void GameHudScoreProfileSetter::SetProfiles() {
    ScoreProfileSetter::SetProfiles();
    for (int index = 0; index < scoreProfileItems.size(); ++index) {
        // Leaves one face per column: with two seats to a column, items 1 and 3 are hidden again.
        if (index % SeatsPerColumn() != 0) scoreProfileItems[index]->SetActive(false);
    }
    scoreboard->SetScore(TurnBasedGame::GamePlayControl()->ScoreController()->TotalScores());
}

}  // namespace tessel
