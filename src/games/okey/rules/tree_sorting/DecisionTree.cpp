/*
 * Lists the ways to combine disjoint tile groups, one root group at a time. CreateTree builds the
 * branches through TreeNode::Insert, and TraverseTree turns them into lists of groups by climbing
 * from each leaf along the parent pointers. A DecisionTree remembers its earlier roots between
 * calls, so the order of the roots shapes the later trees.
 */
#include "games/okey/rules/tree_sorting/DecisionTree.h"

#include "games/okey/rules/Tile.h"
#include "platform/system/Log.h"

namespace tessel::okey {

void TreeNode::Insert(TileGroups groupSpace) {
    // The ancestors have already taken out what overlaps with them.
    std::erase_if(groupSpace, [this](const Tiles& group) { return Tile::isAnyIntersect(group, data, Tile::None); });
    for (const Tiles& group : groupSpace) {
        subNodes.push_back(std::make_unique<TreeNode>(group, this));
        // The child gets its own copy and drops its own group from it, since a group overlaps
        // itself; the list shrinks at each level and the recursion ends.
        subNodes.back()->Insert(groupSpace);
    }
}

std::vector<const TreeNode*> TreeNode::GetAllUnderMostNodes() const {
    if (subNodes.empty()) return {this};
    std::vector<const TreeNode*> leaves;
    for (const auto& child : subNodes) {
        const std::vector<const TreeNode*> below = child->GetAllUnderMostNodes();
        leaves.insert(leaves.end(), below.begin(), below.end());
    }
    return leaves;
}

DecisionTree& DecisionTree::CreateTree(const Tiles& rootGroup, TileGroups groupSpace) {
    // If A and B are disjoint and A was root first, B was its child then. With B as root A is left
    // out, as the two have been tried together.
    for (const Tiles& earlierRoot : foundedBeforeTiles[rootGroup]) std::erase(groupSpace, earlierRoot);
    // This frees the previous nodes, so pointers from an earlier Root() must no longer be used.
    root = std::make_unique<TreeNode>(rootGroup, nullptr);
    root->Insert(std::move(groupSpace));
    for (const auto& child : root->SubNodes()) foundedBeforeTiles[child->Data()].push_back(rootGroup);
    return *this;
}

std::vector<TileGroups> DecisionTree::TraverseTree(const TreeNode* root) {
    if (!root || root->Data().empty()) {
        Log::Info("You cannot traverse the empty tree.");
        return {};
    }

    std::vector<TileGroups> paths{TileGroups{root->Data()}};
    // A lone root is its own leaf and would give the same path twice.
    if (root->SubNodes().empty()) return paths;
    for (const TreeNode* leaf : root->GetAllUnderMostNodes()) {
        TileGroups& path = paths.emplace_back();
        for (const TreeNode* node = leaf; node; node = node->ParentNode()) path.push_back(node->Data());
    }
    return paths;
}

}  // namespace tessel::okey
