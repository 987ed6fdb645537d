#pragma once

#include "games/okey/rules/sorting/Node.h"

namespace tessel::okey {

/// How a seat has opened its hand.
enum class OpenHandType { NON_OPEN = 0, SERIAL = 1, PAIR = 2 };

/// Arranges a rack into runs and sets, or into pairs. A sorter has no state, so any thread may use it.
class BaseOfSorting {
public:
    /// In milliseconds.
    static constexpr int MAX_EXECUTION_TIME = 250;

    /// What two arrangements are compared by.
    struct Rating {
        int leftovers = 0;
        int points = 0;
    };

    virtual ~BaseOfSorting() = default;

    /// The groups to lay out, then the leftovers. The search is a heuristic and may miss the best arrangement.
    /// Throws Error when it runs out of time.
    Node getBestNode(TileSpan hand, bool goingPair, int okeyCardId) const;

    /// The better of the two; the incumbent on a tie.
    const Node& evaluateHand(const Node& bestNode, const Node& currentNode, int okeyCardId, bool isGoingPair) const;
    bool isBetter(Rating challenger, Rating incumbent) const;

    /// The size that the search lets a group grow to.
    virtual int getTotalDepth() const = 0;
    /// Whether a 1 may follow a 13.
    virtual bool isNormalOkey() const = 0;
    virtual int getGroupPoints(TileSpan group, int okeyCardId, bool isGoingPair) const = 0;

protected:
    virtual bool outranks(Rating challenger, Rating incumbent) const = 0;
    int getHandPoints(const TileGroups& groups, int okeyCardId, bool isGoingPair) const;
};

}  // namespace tessel::okey
