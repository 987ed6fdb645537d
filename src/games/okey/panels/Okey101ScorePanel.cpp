/*
 * Writes the two borders and one score line each for runs or sets and for pairs. Both lines go
 * through UpdateLocKey, which picks the wording from the cell type first and the score second.
 */
#include "games/okey/panels/Okey101ScorePanel.h"

namespace tessel::okey {

void Okey101ScorePanel::SetBoardGroupsScore(int runSetScore, int runSetBorderScore, int pairSetScore,
                                            int pairBorderScore, CellType cellType, int punishmentScore) {
    locTextPairBorder->SetKeyAndParams("OKEY101_CELL.PAIR_SCORE_INFO", {pairBorderScore});
    runSetBorder->SetText(QString::number(runSetBorderScore));
    UpdateLocKey(*locTextGroupScore, runSetScore, runSetBorderScore, cellType, punishmentScore);
    UpdateLocKey(*locTextPairScore, pairSetScore, pairBorderScore, cellType, punishmentScore);
}

void Okey101ScorePanel::UpdateLocKey(LocalizationText& text, int score, int border, CellType cellType,
                                     int punishmentScore) {
    if (cellType != CellType::None) {
        return text.SetKeyAndParams("OKEY.HUD.BOARD_SCORE_AFTER_OPEN_HAND", {punishmentScore, border});
    }
    // A score equal to its border already counts as openable: 101 against 101 does, 100 does not.
    text.SetKeyAndParams(score >= border ? "OKEY.HUD.BOARD_SCORE_OPENABLE" : "OKEY.HUD.BOARD_SCORE", {score, border});
}

}  // namespace tessel::okey
