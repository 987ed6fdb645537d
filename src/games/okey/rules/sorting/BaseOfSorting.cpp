/*
 * Turns a rack into groups followed by one list of leftovers, and ranks arrangements against each
 * other. A pair hand is paired off directly; any other goes through SerialHandSearch, which calls
 * back for group points and ranking, and its runs are then joined. The ranking puts a rule for
 * finished hands in front of the order that the subclass defines.
 */
#include "games/okey/rules/sorting/BaseOfSorting.h"

#include <algorithm>

#include "games/okey/rules/TileUtils.h"
#include "games/okey/rules/sorting/SerialHandSearch.h"

namespace tessel::okey {
namespace {

/// By colour and number, the okeys last.
Tiles OrderUnorderedTiles(TileSpan tiles, int okeyId) {
    Tiles ordered = Tile::OrderBySuitAscending(tiles, okeyId);
    std::ranges::stable_partition(ordered, [okeyId](int id) { return !Tile::IsOkey(id, okeyId); });
    return ordered;
}

Node getNodeForPairHand(TileSpan hand, int okeyId) {
    TileGroups pairs;
    Tiles singles;
    Tiles okeys;
    for (auto tile = hand.begin(); tile != hand.end(); ++tile) {
        const auto twin = std::ranges::find(hand, TileUtils::getEquivalentCardId(*tile));
        // Okeys are set aside before the twin counts, so two of them stay free to complete two
        // singles instead of pairing with each other.
        if (Tile::IsOkey(*tile, okeyId)) {
            okeys.push_back(*tile);
        } else if (twin == hand.end()) {
            singles.push_back(*tile);
        } else if (twin > tile) {
            // Reached from the earlier tile only, so a pair is not recorded twice.
            pairs.push_back({*tile, *twin});
        }
    }

    while (!okeys.empty() && !singles.empty()) {
        pairs.push_back({okeys.back(), singles.front()});
        okeys.pop_back();
        singles.erase(singles.begin());
    }
    // Two okeys remain only when no single needs one, and then they make a pair themselves; one
    // okey alone joins the leftovers.
    if (okeys.size() == 2) {
        pairs.push_back(okeys);
    } else {
        singles.insert(singles.end(), okeys.begin(), okeys.end());
    }
    return {std::move(pairs), std::move(singles)};
}

}  // namespace

Node BaseOfSorting::getBestNode(TileSpan hand, bool goingPair, int okeyCardId) const {
    if (goingPair) {
        Node node = getNodeForPairHand(hand, okeyCardId);
        node.hand.push_back(node.unusedCards);
        return node;
    }

    Node node = SerialHandSearch(*this, hand, okeyCardId).getBestNodeForSerialHand();
    // Classic tables join by the 101 rule on purpose: a run that ends with the 1 stays by itself.
    TileUtils::mergeGroups(node.hand, okeyCardId, isNormalOkey());
    // Added after the join, so that the leftovers are not taken for a group to be joined.
    node.hand.push_back(OrderUnorderedTiles(node.unusedCards, okeyCardId));
    return node;
}

// Returns a reference to one of its arguments, so both nodes must outlive the use of the result.
const Node& BaseOfSorting::evaluateHand(const Node& bestNode, const Node& currentNode, int okeyCardId,
                                        bool isGoingPair) const {
    const auto rate = [&](const Node& node) {
        return Rating{int(node.unusedCards.size()), getHandPoints(node.hand, okeyCardId, isGoingPair)};
    };
    return isBetter(rate(currentNode), rate(bestNode)) ? currentNode : bestNode;
}

bool BaseOfSorting::isBetter(Rating challenger, Rating incumbent) const {
    // With one tile left to discard the hand is finished, and nothing beats that.
    if (incumbent.leftovers == 1) return false;
    // By the 101 order alone, 90 points with 3 leftovers would beat 60 points with 1; here the 60
    // win as a finished hand.
    return challenger.leftovers == 1 || outranks(challenger, incumbent);
}

int BaseOfSorting::getHandPoints(const TileGroups& groups, int okeyCardId, bool isGoingPair) const {
    int points = 0;
    for (const Tiles& group : groups) points += getGroupPoints(group, okeyCardId, isGoingPair);
    return points;
}

}  // namespace tessel::okey
