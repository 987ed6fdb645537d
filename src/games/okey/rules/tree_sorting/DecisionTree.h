#pragma once

#include <map>
#include <memory>

#include "games/okey/rules/Card.h"

namespace tessel::okey {

/// For each group, the root groups under which it has already been a child.
using FoundGroups = std::map<Tiles, TileGroups>;

/// One group in a DecisionTree.
class TreeNode {
public:
    TreeNode(Tiles value, const TreeNode* parentNode) : data(std::move(value)), parentNode(parentNode) {}
    TreeNode(const TreeNode&) = delete;
    TreeNode& operator=(const TreeNode&) = delete;

    /// Makes a child of every group that shares no tile with the path to here, and so on downward.
    void Insert(TileGroups groupSpace);
    /// The leaves, depth first; the node itself when it is one.
    std::vector<const TreeNode*> GetAllUnderMostNodes() const;

    const Tiles& Data() const { return data; }
    const TreeNode* ParentNode() const { return parentNode; }
    const std::vector<std::unique_ptr<TreeNode>>& SubNodes() const { return subNodes; }

private:
    Tiles data;
    const TreeNode* parentNode;
    std::vector<std::unique_ptr<TreeNode>> subNodes;
};

/// Every order of every combination of disjoint groups that starts with one root group.
class DecisionTree {
public:
    /// Replaces the tree. Groups that were tried as roots with this one under them are left out.
    DecisionTree& CreateTree(const Tiles& rootGroup, TileGroups groupSpace);
    const TreeNode* Root() const { return root.get(); }

    /// The root's group alone, then the groups on the way from each leaf up to the root.
    static std::vector<TileGroups> TraverseTree(const TreeNode* root);

private:
    std::unique_ptr<TreeNode> root;
    FoundGroups foundedBeforeTiles;
};

}  // namespace tessel::okey
