/*
 * Answers questions about a game type from one constant table. The three lookups by type go
 * through FactsOf, so a new type needs a row in the table before they accept it; the bid text is
 * independent of the table.
 */
#include "table/vocabulary/GameUtils.h"

#include "platform/system/Error.h"

namespace tessel::GameUtils {
namespace {

using enum GAME_TYPES;
using enum MAIN_GAME_TYPES;

struct Facts {
    GAME_TYPES game;
    MAIN_GAME_TYPES family;
    int seats;
    // Empty for a type that is known but has no answer here; IsGamePaired turns that into an
    // error, while seats and family can still be read.
    std::optional<bool> isPaired;
};

constexpr Facts games[] = {
    {SOLO, BATAK, 4, false},
    {BIDDING, BATAK, 4, false},
    {PAIRED, BATAK, 4, true},
    {DISCARD, BATAK, 3, false},
    {GAME358, BATAK, 3, false},
    {PISTI_SOLO_CLASSIC, PISTI, 2, false},
    {PISTI_SOLO_BLUFF, PISTI, 2, false},
    {PISTI_PAIRED_CLASSIC, PISTI, 4, true},
    {PISTI_PAIRED_BLUFF, PISTI, 4, true},
    {OKEY_CLASSIC, OKEY, 4, false},
    {OKEY_51, OKEY, 4, std::nullopt},
    {OKEY_81, OKEY, 4, std::nullopt},
    {OKEY_101, OKEY, 4, false},
    {SPADES, BATAK, 4, true},
};

const Facts& FactsOf(GAME_TYPES game) {
    const auto facts = std::ranges::find(games, game, &Facts::game);
    if (facts == std::end(games)) throw Error("game is out of range: " + EnumName(game));
    return *facts;
}

}  // namespace

int PlayerCountByGame(GAME_TYPES game) {
    return FactsOf(game).seats;
}

bool IsGamePaired(GAME_TYPES gameType) {
    const std::optional<bool> isPaired = FactsOf(gameType).isPaired;
    if (!isPaired) throw Error(EnumName(gameType) + " is not supported");
    return *isPaired;
}

MAIN_GAME_TYPES GetMainTypeByGame(GAME_TYPES game) {
    return FactsOf(game).family;
}

// An unknown isBlindNill counts as true and hides the target. With false, a target of 5 gives "5"
// and a missing one gives an empty text.
QString GetBatakTargetBidString(std::optional<bool> isBlindNill, std::optional<int> targetBidCount) {
    if (isBlindNill.value_or(true)) return "00";
    return targetBidCount ? QString::number(*targetBidCount) : QString();
}

}  // namespace tessel::GameUtils
