#pragma once

#include <map>

#include "games/okey/rules/GroupItems.h"
#include "table/cards/CardActor.h"

namespace tessel::okey {

/// A group that lies open on the table, and how many tiles each of its ends has taken since the last discard.
class TileGroup {
public:
    static constexpr int SAME_WAY_ADD_COUNT = 2;

    explicit TileGroup(CardActors cards) : Cards(std::move(cards)) {}

    Tiles Ids() const { return CardActorUtils::Ids(Cards); }

    /// The ends that may take another tile this turn.
    std::vector<ADD_WAY> AvailableWays() const;
    void IncreaseAddCard(ADD_WAY addWay, bool isVisual);
    void IncreaseVisualAddCard(ADD_WAY addWay) { ++ends.at(addWay).visualAddedCards; }
    int VisualCardCount(ADD_WAY addWay) const { return ends.at(addWay).visualAddedCards; }
    void ResetAddRestricts();
    void ResetVisualAddRestricts();

    /// From left to right.
    CardActors Cards;

private:
    struct End {
        int addedCards = 0;
        /// Found by the running search.
        int visualAddedCards = 0;
        /// Laid, and waiting for the server.
        int temporaryAddedCards = 0;
    };

    std::map<ADD_WAY, End> ends{{ADD_WAY::LEFT, End{0, 0, 0}}, {ADD_WAY::RIGHT, End{0, 0, 0}}};
};

}  // namespace tessel::okey
