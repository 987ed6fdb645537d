#pragma once

/// Seat arithmetic. Seats are numbered from 1 to `playerNumber`, and play moves upward unless it goes clockwise.
namespace tessel::offline::BaseGame {

constexpr int getNextPlayerId(int playerId, int playerNumber, bool clockWise = false) {
    if (clockWise) return playerId == 1 ? playerNumber : playerId - 1;
    return playerNumber > 0 ? playerId % playerNumber + 1 : -1;
}

constexpr int getPreviousPlayerId(int playerId, int playerNumber, bool clockWise = false) {
    return getNextPlayerId(playerId, playerNumber, !clockWise);
}

/// The partner across the table, or -1 when there is none.
constexpr int getOppositePlayerId(int playerId, int playerNumber) {
    if (playerId <= 0 || playerNumber % 2 != 0) return -1;
    const int half = playerNumber / 2;
    return playerId > half ? playerId - half : playerId + half;
}

}  // namespace tessel::offline::BaseGame
