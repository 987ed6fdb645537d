/*
 * Fills one row per seat from a map keyed by player id, then opens the popover through the base
 * Show, since the override without scores throws.
 */
#include "table/pickers/SwapCardChangeAmountPopover.h"

#include "platform/system/Error.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"

namespace tessel {

void SwapCardChangeAmountPopover::Show() {
    throw Error("Call Show with Dictionary<int, SwapCardChangeAmountPopover.ScoreByPlayer>");
}

void SwapCardChangeAmountPopover::Show(const std::map<int, ScoreByPlayer>& scoreByPlayers) {
    const TurnBasedGame& game = *Require(GamePlayControl::CurrentGame(), "The game");
    for (int playerId = 1; playerId <= playerScores.size(); ++playerId) {
        // A player missing from the map gets a zero entry, so the row shows 0, 0 and "+0" instead
        // of old figures.
        const ScoreByPlayer score = scoreByPlayers.contains(playerId) ? scoreByPlayers.at(playerId) : ScoreByPlayer();
        SwapCardChangeRow& row = *playerScores[playerId - 1];
        row.colorImage->SetPlayer(game.GetPlayerByPlayerId(playerId));
        row.targetScore->SetText(QString::number(score.PreviousTargetBid));
        // With a target of 5 and a TakeCardCount of -2, the row reads 5, 3 and "-2" and is marked
        // negative.
        row.currentScore->SetText(QString::number(score.PreviousScore()));
        row.positivity->SetText(QString::asprintf("%+d", score.TakeCardCount));
        row.SetIsNegative(score.TakeCardCount < 0);
    }
    BaseOfPopover::Show();
}

}  // namespace tessel
