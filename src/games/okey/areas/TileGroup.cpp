/*
 * Counts the tiles that each end of a group has taken, whether found by a search, waiting for the
 * server or confirmed, and offers an end only while the three counts together stay below
 * SAME_WAY_ADD_COUNT.
 */
#include "games/okey/areas/TileGroup.h"

namespace tessel::okey {

std::vector<ADD_WAY> TileGroup::AvailableWays() const {
    std::vector<ADD_WAY> ways;
    for (const auto& [way, end] : ends) {
        if (end.addedCards + end.visualAddedCards + end.temporaryAddedCards < SAME_WAY_ADD_COUNT) ways.push_back(way);
    }
    return ways;
}

void TileGroup::IncreaseAddCard(ADD_WAY addWay, bool isVisual) {
    End& end = ends.at(addWay);
    if (isVisual) {
        ++end.temporaryAddedCards;
        return;
    }
    ++end.addedCards;
    // A confirmed tile stops counting as waiting. The floor of 0 covers one that was never counted
    // so.
    end.temporaryAddedCards = std::max(0, end.temporaryAddedCards - 1);
}

void TileGroup::ResetAddRestricts() {
    for (auto& [way, end] : ends) end = {};
}

void TileGroup::ResetVisualAddRestricts() {
    for (auto& [way, end] : ends) end.visualAddedCards = 0;
}

}  // namespace tessel::okey
