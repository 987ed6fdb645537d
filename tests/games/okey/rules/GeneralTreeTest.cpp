/*
 * Checks GeneralTree on a small tree whose walks, leaves and measures are easy to work out by
 * hand, and on a Node as the sorters build it. Branch supplies the children, parent and depth that
 * the tree is measured by.
 */
#include "games/okey/rules/tree/GeneralTree.h"

#include <gmock/gmock.h>

#include "games/okey/rules/sorting/Node.h"

namespace tessel::okey {
namespace {

using testing::ElementsAre;

// The constructor adds the new node to its parent's children, so siblings stand in the order they
// are built. The links are plain pointers that own nothing, so the nodes must outlive the tree.
struct Branch : BaseOfNode<Branch> {
    explicit Branch(Branch* parent = nullptr) : parent(parent) {
        if (parent) parent->children.push_back(this);
    }
    int getDepth() const override { return parent ? parent->getDepth() + 1 : 0; }
    std::vector<const Branch*> getChildren() const override { return children; }
    const Branch* getParent() const override { return parent; }

    const Branch* parent;
    std::vector<const Branch*> children;
};

TEST(GeneralTree, WalksAndMeasures) {
    Branch root;
    Branch left(&root);
    const Branch right(&root);
    const Branch leaf(&left);
    const GeneralTree<Branch> tree(&root);

    EXPECT_THAT(tree.preorder(), ElementsAre(&root, &left, &leaf, &right));
    EXPECT_THAT(tree.postorder(), ElementsAre(&leaf, &left, &right, &root));
    EXPECT_THAT(tree.getLeafNode(), ElementsAre(&leaf, &right));
    EXPECT_THAT(tree.getChildrenAccordingToDepth(1), ElementsAre(&left, &right));
    EXPECT_EQ(tree.depth(&leaf), 2);
    EXPECT_EQ(tree.height(&root), 2);
    EXPECT_THROW(tree.parent(&root), Error);
    EXPECT_EQ(GeneralTree<Branch>(nullptr).size(), 0);
}

TEST(GeneralTree, HoldsASortersNode) {
    const Node node({{1, 2, 3}}, {9});
    EXPECT_THAT(GeneralTree<Node>(&node).getLeafNode(), ElementsAre(&node));
    EXPECT_EQ(node.toString().toStdString(), "Node{hand=[1 2 3], children=[], unusedCards=[9], depth=0}");
}

}  // namespace
}  // namespace tessel::okey
