/*
 * Presents linked nodes as a tree by asking the nodes themselves for their parent, children and
 * depth, and adds searches by depth and for leaves. It keeps only a pointer to the root, so the
 * nodes must outlive the tree and the lists it returns.
 */
#pragma once

#include "games/okey/rules/tree/AbstractTree.h"

namespace tessel::okey {

/// The tree under one BaseOfNode.
template <class T>
class GeneralTree : public AbstractTree<T> {
public:
    using typename Tree<T>::Nodes;

    explicit GeneralTree(const T* root) : root(root) {}

    const T* getRoot() const override { return root; }
    Nodes children(const T* parent) const override { return parent->getChildren(); }

    const T* parent(const T* child) const override {
        if (this->isRoot(child)) throw Error("The root has no parent");
        return child->getParent();
    }

    /// The nodes that report this depth, in preorder.
    Nodes getChildrenAccordingToDepth(int depth) const {
        Nodes found;
        // A null root gives an empty list.
        if (root) preorderSearchAccordingToDepth(root, depth, found);
        return found;
    }

    Nodes getLeafNode() const {
        Nodes leaves = this->preorder();
        std::erase_if(leaves, [](const T* node) { return !node->getChildren().empty(); });
        return leaves;
    }

private:
    static void preorderSearchAccordingToDepth(const T* node, int depth, Nodes& found) {
        // Cuts the whole branch off, which relies on children never reporting a smaller depth than
        // their parent.
        if (node->getDepth() > depth) return;
        if (node->getDepth() == depth) found.push_back(node);
        for (const T* child : node->getChildren()) preorderSearchAccordingToDepth(child, depth, found);
    }

    const T* root;
};

}  // namespace tessel::okey
