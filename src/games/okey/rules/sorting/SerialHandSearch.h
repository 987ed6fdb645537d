#pragma once

#include <bitset>
#include <deque>
#include <optional>

#include "games/okey/rules/sorting/BaseOfSorting.h"

namespace tessel::okey {

/// One search of a rack for runs and sets: it finds every group of three, packs them greedily once from each, and then
/// grows the groups a tile at a time, keeping the best arrangement it meets.
class SerialHandSearch {
public:
    /// The sorter and the hand must outlive the search. Its time runs from now.
    SerialHandSearch(const BaseOfSorting& sorter, TileSpan hand, int okeyId);

    Node getBestNodeForSerialHand();

private:
    /// Tiles by their position in the hand.
    using TileSet = std::bitset<Card::TileCount>;
    /// For each position, the positions that may follow it in a group.
    using Relations = std::vector<std::vector<int>>;

    /// A tile that would lengthen a group.
    struct Extension {
        int position;
        bool atFront;
        /// The longer group, once some arrangement has needed it.
        int grownGroup = -1;
    };

    /// Thousands of arrangements share a few hundred groups, so what can be known of a group is worked out once.
    struct Group {
        Tiles tiles;
        TileSet used;
        int points = 0;
        /// Best first.
        std::vector<Extension> extensions;
    };

    struct Arrangement {
        /// Indexes into `groups`.
        std::vector<int> groups;
        TileSet used;
        BaseOfSorting::Rating rating;
    };

    Relations findRelations() const;
    void findGroups(const Relations& relations);
    std::vector<Arrangement> findHands() const;
    Arrangement addCardsToExistingGroupsAndFindBestNode(std::vector<Arrangement> level);
    std::optional<Arrangement> extend(const Arrangement& arrangement, size_t slot);
    Node toNode(const Arrangement& arrangement) const;

    int addGroup(Tiles tiles, const TileSet& used);
    std::vector<Extension> findExtensions(TileSpan group) const;
    /// The first tile that is no okey; the group's size when every tile is one.
    size_t findPivotIndexInsideOf(TileSpan group) const;
    /// The faces that would lengthen a run, from its pivot; Tile::None when the run cannot grow that way.
    int findRealCardIdThatCanAddAtTheEndOfGroup(TileSpan group, size_t pivot) const;
    int findRealCardIdThatCanAddAtTheBeginningOfGroup(TileSpan group, size_t pivot) const;
    void CheckTimeOverForSortingHand() const;

    const BaseOfSorting& sorter;
    const TileSpan hand;
    const int okeyId;
    const bool isClassic;
    const qint64 startTime;
    /// A deque, so that a group stays in place while longer ones are added.
    std::deque<Group> groups;
};

}  // namespace tessel::okey
