#pragma once

#include <vector>

namespace tessel::okey {

/// A node of a tree of T.
template <class T>
class BaseOfNode {
public:
    virtual ~BaseOfNode() = default;

    virtual int getDepth() const = 0;
    virtual std::vector<const T*> getChildren() const = 0;
    /// Null unless the node keeps track of it.
    virtual const T* getParent() const { return nullptr; }
};

/// A view of nodes as a tree. It owns none of them.
template <class T>
class Tree {
public:
    using Nodes = std::vector<const T*>;

    virtual ~Tree() = default;

    /// Null for an empty tree.
    virtual const T* getRoot() const = 0;
    virtual const T* parent(const T* child) const = 0;
    virtual Nodes children(const T* parent) const = 0;
    virtual Nodes positions() const = 0;

    bool isRoot(const T* node) const { return node == getRoot(); }
    bool isEmpty() const { return getRoot() == nullptr; }
    int size() const { return int(positions().size()); }
};

}  // namespace tessel::okey
