#pragma once

/// The moves that "availablemoves" can open. The families share numbers, so an id is only read with its game.
namespace tessel {

namespace TurnBasedGameMoves {
inline constexpr int NONE = 0;
inline constexpr int PLAY_CARD = 1;
}  // namespace TurnBasedGameMoves

namespace BatakGameMoves {
inline constexpr int SELECT_BID = 2;
inline constexpr int SELECT_SUIT = 3;
inline constexpr int DIG_IN = 4;
inline constexpr int SWAP = 5;
inline constexpr int SELECT_BLIND_NILL = 6;
}  // namespace BatakGameMoves

namespace OkeyGameMoves {
inline constexpr int TAKE_CARD_FROM_DECK = 6;
inline constexpr int TOOK_CARD_FROM_PLAYER = 7;
inline constexpr int SHOW_INDICATOR = 8;
inline constexpr int COLLECT_CARD = 9;
inline constexpr int GIVE_BACK = 10;
inline constexpr int OPEN_HAND = 11;
inline constexpr int ADD_CARD = 12;
}  // namespace OkeyGameMoves

}  // namespace tessel
