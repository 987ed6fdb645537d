#pragma once

#include <QString>

#include "games/okey/rules/Card.h"
#include "games/okey/rules/tree/Tree.h"

namespace tessel::okey {

/// One arrangement of a rack. The search keeps its nodes in flat lists, so each is a tree of one.
struct Node : BaseOfNode<Node> {
    Node() = default;
    Node(TileGroups hand, Tiles unusedCards) : hand(std::move(hand)), unusedCards(std::move(unusedCards)) {}

    int getDepth() const override { return 0; }
    std::vector<const Node*> getChildren() const override { return {}; }
    QString toString() const;

    /// The groups. In a search's result the leftovers follow as one last list, even when it is empty.
    TileGroups hand;
    Tiles unusedCards;
};

}  // namespace tessel::okey
