/*
 * Small operations on the engine's reports: resetting or trimming a pending move, hiding swapped
 * cards, and searching result rows. They work on the model's own data and never call back into the
 * game.
 */
#include "offline/rules/engine/BatakModels.h"

#include <algorithm>

#include "platform/system/Error.h"

namespace tessel::offline {

void AvailableMovesModel::clearAvailableMoves() {
    *this = {.currentPlayerId = currentPlayerId,
             .winnable = winnable,
             .gameModes = gameModes,
             .movementIndex = movementIndex};
}

// The movement index is kept, so isEqualWith still matches the copy to its original.
AvailableMovesModel AvailableMovesModel::copy() const {
    AvailableMovesModel other = *this;
    other.victimPlayerAndCardCount.clear();
    other.gameModes = false;
    return other;
}

SwapCardDataModel SwapCardDataModel::observerData() const {
    return {perpetratorId, victimId, Cards(givenCards.size(), Card::None), Cards(takenCards.size(), Card::None)};
}

// Follows the order of the rows, which is by total and not by seat.
std::vector<int> FinishRoundModel::getCurrentRoundScores() const {
    std::vector<int> lastScores;
    for (const FinishGameScore& score : playerScores) {
        if (!score.roundScores.empty()) lastScores.push_back(score.roundScores.back());
    }
    return lastScores;
}

bool FinishGameModel::hasJackpot() const {
    return std::ranges::any_of(scores, &FinishGameScore::hasPot);
}

// The result refers into scores, so it must not outlive this model.
const FinishGameScore& FinishGameModel::getWinner() const {
    const auto winner = std::ranges::find(scores, 1, &FinishGameScore::place);
    if (winner == scores.end()) throw Error("No user place is 1");
    return *winner;
}

void SyncGameStateModel::setGift(int playerId, int giftId) {
    const auto row = std::ranges::find(playerGameStates, playerId, &PlayerGameStateModel::playerId);
    // A seat without a row is ignored.
    if (row != playerGameStates.end()) row->gift = giftId;
}

}  // namespace tessel::offline
