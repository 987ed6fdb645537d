// Which tiles of a rack fit the groups of a CellController.
#include "games/okey/areas/CellController.h"
#include "games/okey/rules/Tile.h"

namespace tessel::okey {
namespace {

/// The second pass places tiles that fit only next to those of the first.
constexpr int addPasses = 2;
constexpr size_t smallestSet = 3;

void AddCardToGroup(Tiles& ids, int tileId, ADD_WAY addWay) {
    ids.insert(addWay == ADD_WAY::LEFT ? ids.begin() : ids.end(), tileId);
}

// Works for adds and swaps alike, since both kinds of item carry a cardId.
template <class Items>
bool Uses(const Items& items, const CardActor* tile) {
    return std::ranges::count(items, tile->Id(), &Items::value_type::cardId) > 0;
}

}  // namespace

// Builds the ids the group would have once the given items were carried out, and leaves the group
// itself unchanged. The adds are applied in list order, so a later one lies beyond an earlier one
// at the same end: a group a b c with d and then e added on the right gives a b c d e.
Tiles CellController::IdsAfter(int groupIndex, const ReplaceCardItems& swaps, const AddCardItems& adds) const {
    Tiles ids = groups.at(groupIndex).Ids();
    for (const ReplaceCardItem& swap : swaps) {
        if (swap.groupIndex == groupIndex) std::ranges::replace(ids, swap.replacedCardId, swap.cardId);
    }
    for (const AddCardItem& add : adds) {
        if (add.groupIndex == groupIndex) AddCardToGroup(ids, add.cardId, add.addWay);
    }
    return ids;
}

// The order of the tiles matters within a pass. For a run 5 6 7 and the tiles 9 and 8, the first
// pass refuses 9 and takes 8, and the second then takes 9. If the first pass finds nothing, the
// second is left out, as it would meet the same groups.
AddCardItems CellController::GetCardsCanBeAdded(const tessel::CardActors& cardActors,
                                                const ReplaceCardItems& replaceCardItems, AddRules rules) {
    AddCardItems found;
    if (type != CellType::RunSetGroupCell) return found;

    for (int pass = 0; pass < addPasses && (pass == 0 || !found.empty()); ++pass) {
        for (CardActor* tile : cardActors) {
            // Keeps one tile back: with three tiles the search stops after two finds.
            if (rules.addUntilStayOneCard && std::ssize(found) >= cardActors.size() - 1) break;
            const bool isSkipped = Uses(found, tile) || (rules.skipOkey && Tile::IsOkey(tile->Id(), SpecialId));
            if (!isSkipped) FindPlaces(tile, replaceCardItems, rules, found);
        }
    }
    // The visual counts belong to one search. Left standing, they would make the next search begin
    // further out and find the ends already full.
    for (auto& [index, group] : groups) group.ResetVisualAddRestricts();
    return found;
}

void CellController::FindPlaces(CardActor* tile, const ReplaceCardItems& swaps, AddRules rules, AddCardItems& found) {
    for (auto& [index, group] : groups) {
        // Taken once for both ends, so a tile is tried at the right end without itself already
        // lying at the left.
        const Tiles ids = IdsAfter(index, swaps, found);
        const auto ways = rules.useRestrict ? group.AvailableWays() : std::vector{ADD_WAY::LEFT, ADD_WAY::RIGHT};
        for (const ADD_WAY way : ways) {
            std::optional<AddCardItem> item = TryAddToGroup(index, ids, tile, way);
            if (!item) continue;
            found.push_back(std::move(*item));
            group.IncreaseVisualAddCard(way);
            // With skipOkey a tile gets one place at most. Without it the loops go on, and the
            // same tile can be listed for several groups and ends.
            if (rules.skipOkey) return;
        }
    }
}

std::optional<AddCardItem> CellController::TryAddToGroup(int groupIndex, const Tiles& ids, CardActor* tile,
                                                         ADD_WAY addWay) const {
    // The tiles found for that end so far lie in the slots beyond it.
    const int visualSideIndex = groups.at(groupIndex).VisualCardCount(addWay);
    // After one find at this end the count is 1, so the slot asked for is the second one beyond
    // the group. Where the area has no such slot, the tile is refused even if it fits the group.
    if (!GetSlotIndex(groupIndex, addWay, visualSideIndex)) return std::nullopt;
    if (!IsCompatibleWithGroup(ids, tile->Id(), addWay)) return std::nullopt;
    AddCardItem item(groupIndex, tile, addWay);
    item.visualSideIndex = visualSideIndex;
    return item;
}

bool CellController::IsCompatibleWithGroup(const Tiles& ids, int tileId, ADD_WAY addWay) const {
    Tiles grown = ids;
    AddCardToGroup(grown, tileId, addWay);
    if (!Tile::IsRunSetGroup(grown, SpecialId, true, true)) return false;
    // One tile between two okeys reads both ways, and counts as a set.
    const bool isAmbiguous = Tile::isRunGroup(ids, SpecialId, true, true) && Tile::isSetGroup(ids, SpecialId);
    // A group that reads both ways refuses a tile that would turn it into a run.
    return !isAmbiguous || !Tile::isRunGroup(grown, SpecialId, false, true);
}

// The swaps in replaceCardItems are both input and output: those already listed are applied to the
// ids and their tiles are not offered again, and new ones are appended.
void CellController::GetCardsCanReplace(const tessel::CardActors& cardActors, ReplaceCardItems& replaceCardItems,
                                        const AddCardItems& addCardItems) const {
    for (const auto& [index, group] : groups) {
        Tiles ids = IdsAfter(index, replaceCardItems, addCardItems);
        // The okey in a set of three could be either missing colour.
        if (ids.size() == smallestSet && Tile::isSetGroup(ids, SpecialId)) continue;

        for (size_t position = 0; position < ids.size(); ++position) {
            if (!Tile::IsOkey(ids[position], SpecialId)) continue;
            const auto fits = [&](const CardActor* tile) {
                if (Tile::IsOkey(tile->Id(), SpecialId) || Uses(replaceCardItems, tile)) return false;
                Tiles swapped = ids;
                swapped[position] = tile->Id();
                // The group must still be of the kind this area holds after the swap.
                return GetCellTypeByCards(swapped, SpecialId) == type;
            };
            const auto tile = std::ranges::find_if(cardActors, fits);
            if (tile == cardActors.end()) continue;
            // The okey's id is stored before the next line overwrites it. The updated ids then let
            // a second okey in the same group be judged with this swap in place.
            replaceCardItems.emplace_back(index, *tile, ids[position]);
            ids[position] = (*tile)->Id();
        }
    }
}

}  // namespace tessel::okey
