#pragma once

#include <span>
#include <vector>

namespace tessel::okey {

/// Tile ids in rack order, left to right.
using Tiles = std::vector<int>;
using TileSpan = std::span<const int>;
using TileGroups = std::vector<Tiles>;

/// Decodes tile ids. The set is two packs of 53: four colours of 13 numbers, then the fake okey.
namespace Card {

inline constexpr int ColorCount = 4;
inline constexpr int NumberCount = 13;
inline constexpr int FakeOkey = ColorCount * NumberCount;
inline constexpr int PackSize = FakeOkey + 1;
inline constexpr int TileCount = 2 * PackSize;

constexpr int getRealCardId(int cardId) {
    return cardId % PackSize;
}

/// Only a numbered tile can be the okey. With any other id the hand has no okey.
constexpr bool CanBeOkey(int cardId) {
    return cardId >= 0 && cardId < TileCount && getRealCardId(cardId) != FakeOkey;
}

/// The face: a fake okey plays with the colour and number of the okey.
constexpr int getRealCardId(int cardId, int okeyCardId) {
    const int realId = getRealCardId(cardId);
    return realId == FakeOkey && CanBeOkey(okeyCardId) ? getRealCardId(okeyCardId) : realId;
}

constexpr int getSuitIdOfCard(int cardId, int okeyCardId) {
    return getRealCardId(cardId, okeyCardId) / NumberCount;
}
/// The face's number minus one.
constexpr int getValueOfCard(int cardId, int okeyCardId) {
    return getRealCardId(cardId, okeyCardId) % NumberCount;
}
/// The printed number minus one; -1 for a fake okey.
constexpr int getValueOfCard(int cardId) {
    return getRealCardId(cardId) == FakeOkey ? -1 : getRealCardId(cardId) % NumberCount;
}
/// The face's number, 1 to 13.
constexpr int getRealValueOfCard(int cardId, int okeyCardId) {
    return getValueOfCard(cardId, okeyCardId) + 1;
}

constexpr bool isOkeyCard(int cardId, int okeyCardId) {
    return getRealCardId(cardId) == getRealCardId(okeyCardId) && CanBeOkey(okeyCardId);
}

/// Keeps only the first pack's tiles of one colour in `deck`.
inline Tiles& getSuitCards(int currentSuit, Tiles& deck) {
    std::erase_if(deck, [currentSuit](int id) { return id / NumberCount != currentSuit; });
    return deck;
}

}  // namespace Card
}  // namespace tessel::okey
