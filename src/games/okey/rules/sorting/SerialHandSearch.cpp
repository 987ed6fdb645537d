/*
 * Looks for a good arrangement of a rack in stages that must run in order: relations between
 * tiles, groups of three, greedy starts, then growth. Groups live in one list and arrangements
 * refer to them by index, so a longer group is built once and reused from then on. Tiles are
 * tracked by their position in the hand, not by id. The sorter supplies points and ranking, and
 * the clock is checked between steps.
 */
#include "games/okey/rules/sorting/SerialHandSearch.h"

#include <algorithm>
#include <unordered_set>

#include "games/okey/rules/TileUtils.h"
#include "platform/system/Clock.h"
#include "platform/system/Error.h"

namespace tessel::okey {
namespace {

constexpr int StartSize = 3;

bool MayFollow(int tile, int next, int okeyId, bool isClassic) {
    // This is only a filter: findGroups tests the whole group later, so an okey may stand next to
    // anything here.
    if (Tile::IsOkey(tile, okeyId) || Tile::IsOkey(next, okeyId)) return true;
    if (!Tile::IsSameGroup(tile, next, okeyId)) return Tile::IsSameValue(tile, next, okeyId);
    // Ascending only: the 6 may follow the 5 but not the other way round, so a run is met in list
    // order.
    return Card::getRealCardId(next, okeyId) == TileUtils::getNextCardIdForRun(tile, okeyId, isClassic);
}

}  // namespace

SerialHandSearch::SerialHandSearch(const BaseOfSorting& sorter, TileSpan hand, int okeyId)
    : sorter(sorter), hand(hand), okeyId(okeyId), isClassic(sorter.isNormalOkey()), startTime(Clock::UtcMs()) {
    // Positions index a TileSet of TileCount bits, so a larger hand would not fit.
    if (hand.size() > Card::TileCount) throw Error("The rack holds more tiles than there are.");
}

Node SerialHandSearch::getBestNodeForSerialHand() {
    findGroups(findRelations());
    // The growth step needs at least one start to take as its first best; without groups the whole
    // hand is left over.
    if (groups.empty()) return toNode({});
    return toNode(addCardsToExistingGroupsAndFindBestNode(findHands()));
}

SerialHandSearch::Relations SerialHandSearch::findRelations() const {
    Relations relations(hand.size());
    for (size_t tile = 0; tile < hand.size(); ++tile) {
        for (size_t next = 0; next < hand.size(); ++next) {
            if (next != tile && MayFollow(hand[tile], hand[next], okeyId, isClassic))
                relations[tile].push_back(int(next));
        }
        if (!Tile::IsOkey(hand[tile], okeyId)) CheckTimeOverForSortingHand();
    }
    return relations;
}

void SerialHandSearch::findGroups(const Relations& relations) {
    std::unordered_set<TileSet> recorded;
    for (int first = 0; first < int(hand.size()); ++first) {
        for (const int second : relations[first]) {
            for (const int third : relations[second]) {
                // No relation leads from a tile to itself, so this is the one repeat left to rule
                // out.
                if (third == first) continue;
                const int tiles[]{hand[first], hand[second], hand[third]};
                if (!TileUtils::isSerial(tiles, okeyId, isClassic) && !TileUtils::isMan(tiles, okeyId)) continue;

                const TileSet used = TileSet().set(first).set(second).set(third);
                // A set of three plain tiles turns up in six orders with the same positions; the
                // first is kept.
                if (recorded.insert(used).second) addGroup(Tiles(std::begin(tiles), std::end(tiles)), used);
            }
        }
        CheckTimeOverForSortingHand();
    }
}

std::vector<SerialHandSearch::Arrangement> SerialHandSearch::findHands() const {
    std::vector<Arrangement> starts;
    for (int seed = 0; seed < int(groups.size()); ++seed) {
        Arrangement start{.rating = {.leftovers = int(hand.size())}};
        const auto takeIfFree = [&](int index) {
            const Group& group = groups[index];
            // The loop below offers the seed again, and it is refused here because it overlaps
            // itself.
            if ((start.used & group.used).any()) return;
            start.groups.push_back(index);
            start.used |= group.used;
            // Groups still have three tiles at this stage, since growth comes later: 14 tiles with
            // three groups leave 14 - 9 = 5.
            start.rating.leftovers -= StartSize;
            start.rating.points += group.points;
        };
        takeIfFree(seed);
        for (int index = 0; index < int(groups.size()); ++index) takeIfFree(index);
        starts.push_back(std::move(start));
        CheckTimeOverForSortingHand();
    }
    return starts;
}

SerialHandSearch::Arrangement SerialHandSearch::addCardsToExistingGroupsAndFindBestNode(
    std::vector<Arrangement> level) {
    // The other starts compete only through what grows from them.
    Arrangement best = level.front();
    // A round lengthens one group by one tile, so a limit of 6 means three rounds and at most
    // three added tiles for a whole arrangement.
    for (int size = StartSize; size < sorter.getTotalDepth() && !level.empty(); ++size) {
        std::vector<Arrangement> nextLevel;
        for (const Arrangement& arrangement : level) {
            for (size_t slot = 0; slot < arrangement.groups.size(); ++slot) {
                std::optional<Arrangement> grown = extend(arrangement, slot);
                if (!grown) continue;
                // Has to copy before the move below empties the grown arrangement.
                if (sorter.isBetter(grown->rating, best.rating)) best = *grown;
                nextLevel.push_back(std::move(*grown));
            }
        }
        level = std::move(nextLevel);
        CheckTimeOverForSortingHand();
    }
    return best;
}

std::optional<SerialHandSearch::Arrangement> SerialHandSearch::extend(const Arrangement& arrangement, size_t slot) {
    const int index = arrangement.groups[slot];
    std::vector<Extension>& extensions = groups[index].extensions;
    // Only the first free tile is tried, so the order set by findExtensions decides how the group
    // grows.
    const auto extension =
        std::ranges::find_if(extensions, [&](const Extension& each) { return !arrangement.used[each.position]; });
    if (extension == extensions.end()) return std::nullopt;

    if (extension->grownGroup == -1) {
        Tiles tiles = groups[index].tiles;
        tiles.insert(extension->atFront ? tiles.begin() : tiles.end(), hand[extension->position]);
        extension->grownGroup = addGroup(std::move(tiles), TileSet(groups[index].used).set(extension->position));
    }

    Arrangement grown = arrangement;
    grown.groups[slot] = extension->grownGroup;
    grown.used.set(extension->position);
    --grown.rating.leftovers;
    // Only the changed group counts: under the 101 rule 5, 6, 7 growing by an 8 goes from 18 to 26
    // and adds 8.
    grown.rating.points += groups[extension->grownGroup].points - groups[index].points;
    return grown;
}

int SerialHandSearch::addGroup(Tiles tiles, const TileSet& used) {
    const int points = sorter.getGroupPoints(tiles, okeyId, false);
    std::vector<Extension> extensions = findExtensions(tiles);
    groups.push_back({std::move(tiles), used, points, std::move(extensions)});
    return int(groups.size()) - 1;
}

std::vector<SerialHandSearch::Extension> SerialHandSearch::findExtensions(TileSpan group) const {
    std::vector<Extension> extensions;
    // Tiles are looked up by id, so a fake okey never lengthens a group, and an okey only as its own face.
    const auto want = [&](int face, bool atFront) {
        if (face == Tile::None) return;
        // Either pack's copy will do, so when one is taken extend can fall back on the other.
        for (const int id : {face, TileUtils::getEquivalentCardId(face)}) {
            const auto found = std::ranges::find(hand, id);
            if (found != hand.end()) extensions.push_back({int(found - hand.begin()), atFront});
        }
    };

    const size_t pivot = findPivotIndexInsideOf(group);
    // With nothing but okeys there is no colour or number to grow from.
    if (pivot == group.size()) return extensions;

    if (TileUtils::isMan(group, okeyId)) {
        if (group.size() != StartSize) return extensions;
        const int value = Card::getValueOfCard(group[pivot], okeyId);
        for (int color = Card::ColorCount - 1; color >= 0; --color) {
            const auto hasColor = [&](int id) {
                return !Tile::IsOkey(id, okeyId) && Tile::GetTileColor(id, okeyId) == color;
            };
            // An okey claims no colour, so a set with one still wants every colour that has no
            // plain tile in it.
            if (std::ranges::none_of(group, hasColor)) want(color * Card::NumberCount + value, false);
        }
        return extensions;
    }

    // The end is listed first, so a run grows there when both ends have a free tile.
    want(findRealCardIdThatCanAddAtTheEndOfGroup(group, pivot), false);
    want(findRealCardIdThatCanAddAtTheBeginningOfGroup(group, pivot), true);
    return extensions;
}

size_t SerialHandSearch::findPivotIndexInsideOf(TileSpan group) const {
    const auto pivot = std::ranges::find_if(group, [this](int id) { return !Tile::IsOkey(id, okeyId); });
    return size_t(pivot - group.begin());
}

int SerialHandSearch::findRealCardIdThatCanAddAtTheEndOfGroup(TileSpan group, size_t pivot) const {
    const int color = Tile::GetTileColor(group[pivot], okeyId);
    // Values start at 0: in okey, 5, 6 the pivot is the 5 with value 4, and 4 + 3 - 1 = 6 is the
    // 7.
    const int valueAfter = Card::getValueOfCard(group[pivot], okeyId) + int(group.size() - pivot);
    if (valueAfter < Card::NumberCount) return color * Card::NumberCount + valueAfter;
    // Only a classic run goes on from the 13 to the 1.
    if (valueAfter == Card::NumberCount && isClassic) return color * Card::NumberCount;
    // A classic 12, 13, 1 comes to 11 + 3 = 14 and cannot go on.
    return Tile::None;
}

int SerialHandSearch::findRealCardIdThatCanAddAtTheBeginningOfGroup(TileSpan group, size_t pivot) const {
    // In okey, 5, 6 the okey already stands for the 4, so 4 - 1 - 1 = 2 asks for the 3.
    const int valueBefore = Card::getValueOfCard(group[pivot], okeyId) - int(pivot) - 1;
    if (valueBefore < 0) return Tile::None;
    return Tile::GetTileColor(group[pivot], okeyId) * Card::NumberCount + valueBefore;
}

Node SerialHandSearch::toNode(const Arrangement& arrangement) const {
    Node node;
    for (const int index : arrangement.groups) node.hand.push_back(groups[index].tiles);
    for (size_t position = 0; position < hand.size(); ++position) {
        if (!arrangement.used[position]) node.unusedCards.push_back(hand[position]);
    }
    return node;
}

void SerialHandSearch::CheckTimeOverForSortingHand() const {
    // Throwing discards the best arrangement met so far; the caller gets no partial result.
    if (Clock::UtcMs() - startTime > BaseOfSorting::MAX_EXECUTION_TIME) throw Error("Okey Sorting Timeout.");
}

}  // namespace tessel::okey
