/*
 * Derives measures and node lists from the few calls a concrete tree provides, such as its root
 * and a node's parent and children. Everything is worked out by recursion on each call, and
 * nothing is stored.
 */
#pragma once

#include <algorithm>

#include "games/okey/rules/tree/Tree.h"
#include "platform/system/Error.h"

namespace tessel::okey {

/// The walks and measures that every tree has.
template <class T>
class AbstractTree : public Tree<T> {
public:
    using typename Tree<T>::Nodes;

    int depth(const T* node) const {
        return this->isRoot(node) ? 0 : depth(Require(this->parent(node), "The node's parent")) + 1;
    }

    int height(const T* node) const {
        int height = 0;
        // The local hides the method of the same name, hence `this->`. A leaf stays at 0 and a
        // parent of leaves gets 1.
        for (const T* child : this->children(node)) height = std::max(height, this->height(child) + 1);
        return height;
    }

    Nodes positions() const override { return preorder(); }

    Nodes preorder() const {
        Nodes snapshot;
        if (!this->isEmpty()) preorderSubtree(this->getRoot(), snapshot);
        return snapshot;
    }

    Nodes postorder() const {
        Nodes snapshot;
        if (!this->isEmpty()) postorderSubtree(this->getRoot(), snapshot);
        return snapshot;
    }

private:
    void preorderSubtree(const T* node, Nodes& snapshot) const {
        snapshot.push_back(node);
        for (const T* child : this->children(node)) preorderSubtree(child, snapshot);
    }

    void postorderSubtree(const T* node, Nodes& snapshot) const {
        // Children go first: a root A with children B and C gives B, C, A, where preorder gives A,
        // B, C.
        for (const T* child : this->children(node)) postorderSubtree(child, snapshot);
        snapshot.push_back(node);
    }
};

}  // namespace tessel::okey
