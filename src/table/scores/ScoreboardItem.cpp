/*
 * Draws one row of scores into a fixed set of cells. Both SetScore forms end in the one that takes
 * CellData, which sizes the row, marks the winner and fills the cells in use. Whether a cell shows
 * a second figure depends on the game now at the table, not on the data passed in.
 */
#include "table/scores/ScoreboardItem.h"

#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"

namespace tessel {
namespace {

// Pisti is told by its main type and Spades by its mode. An empty result means the game has no
// second figure, which differs from a figure of 0.
std::optional<int> SecondFigure(const ScoreboardItem::CellData& data) {
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    if (game && game->MainGameType() == MAIN_GAME_TYPES::PISTI) return data.pisti;
    if (game && game->GameMode() == GAME_TYPES::SPADES) return data.spadesBag;
    return std::nullopt;
}

void Fill(ScoreboardCell& cell, const ScoreboardItem::CellData& data) {
    cell.scoreText->SetText(QString::number(data.score));
    if (cell.pistiAndSpadesText) {
        const std::optional<int> second = SecondFigure(data);
        cell.pistiAndSpadesText->SetActive(second.has_value());
        cell.pistiAndSpadesText->SetText(QString::number(second.value_or(0)));
    }
    if (cell.icon) {
        cell.icon->SetSprite(data.sprite);
        cell.icon->SetActive(!data.sprite.IsNull());
    }
}

}  // namespace

void ScoreboardItem::SetScore(const std::vector<RoundScore>& scores, std::optional<int> round, int winnerPlayerId,
                              bool isTotal) {
    std::vector<CellData> cells;
    // Plain scores carry no sprite, so Fill hides the icon of such cells.
    for (const RoundScore& side : scores) cells.push_back({side.score, side.pistiCounter, side.spadesBags, {}});
    SetScore(cells, round, winnerPlayerId, isTotal);
}

void ScoreboardItem::SetScore(const std::vector<CellData>& cells, std::optional<int> round, int winnerPlayerId,
                              bool isTotal) {
    if (round) ShowRound(*round, isTotal);
    // At least 1, even for an empty list, so whatever divides by the column count never meets
    // zero.
    SetColumnCount(std::max(int(cells.size()), 1));
    for (int index = 0; index < columns.size(); ++index) {
        columns[index]->SetActive(index < std::ssize(cells));
        // Player ids start at 1, so a winner of 2 marks the cell at index 1, and the default of -1
        // marks none.
        columns[index]->SetIsWinner(winnerPlayerId == index + 1);
        if (index < std::ssize(cells)) Fill(*columns[index], cells[index]);
    }
}

void ScoreboardItem::ShowRound(int round, bool isTotal) {
    // Odd rounds get the background and even ones do not, which stripes the list. For a totals row
    // the number still decides this, though the label does not show it.
    Scene::SetActive(bg, round % 2 == 1);
    if (!indexText) return;
    if (isTotal) return indexText->SetKeyAndParams("GAME_RESULT.TOTAL", {});
    indexText->SetKeyAndParams("GAME_SCORE_BOARD_TOUR", {round});
}

}  // namespace tessel
