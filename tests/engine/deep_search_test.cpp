/*
 * Checks the searches by name and by prefix on one small tree, comparing the nodes they return
 * with those found by path.
 */
#include <gtest/gtest.h>

#include "engine/scene/deep_search.h"

namespace engine {
namespace {

// root
//   a
//     a1 "hit"
//   hit
//   box_1
//     box_inner
//   box_2
std::unique_ptr<Node> Tree() {
  auto root = std::make_unique<Node>("root");
  root->CreateChild("a").CreateChild("hit").SetName("hit");
  root->CreateChild("hit");
  root->CreateChild("box_1").CreateChild("box_inner");
  root->CreateChild("box_2");
  return root;
}

TEST(DeepSearch, DepthFirstEachNodeBeforeItsDescendants) {
  auto root = Tree();
  // Both a/hit and the root's own hit match; the deeper one wins because its parent comes first
  // among the children.
  EXPECT_EQ(FindDeepChild(*root, "hit"), root->Find("a/hit"));
  EXPECT_EQ(FindDeepChild(*root, "root"), nullptr);  // the node searched from is never compared
  EXPECT_EQ(FindDeepChildWithStartName(*root, "box"), root->Find("box_1"));
}

TEST(DeepSearch, PrefixSearchesStopBelowAMatch) {
  auto root = Tree();
  auto all = FindDeepChildsWithStartName(*root, "box");
  // box_inner has the prefix too, but lies under box_1, which already matched.
  EXPECT_EQ(all, (std::vector<Node*>{root->Find("box_1"), root->Find("box_2")}));
  EXPECT_EQ(FindChildsSameDeep(*root, "box"), all);
  EXPECT_TRUE(FindChildsSameDeep(*root, "none").empty());
}

}  // namespace
}  // namespace engine
