/*
 * Searches a node's descendants by name, depth first in child order. The single-result searches
 * share FindFirst and stop at the first hit, while the list versions gather pointers that the tree
 * still owns.
 */
#include "engine/scene/deep_search.h"

namespace engine {
namespace {

template <class Test>
Node* FindFirst(const Node& parent, Test test) {
  for (auto& child : parent.children()) {
    if (test(child->name())) return child.get();
    if (Node* found = FindFirst(*child, test)) return found;
  }
  return nullptr;
}

// A name shorter than the prefix compares unequal, and an empty prefix matches every name.
bool StartsWith(std::string_view name, std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; }

}  // namespace

Node* FindDeepChild(const Node& parent, std::string_view name) {
  return FindFirst(parent, [name](std::string_view n) { return n == name; });
}

Node* FindDeepChildWithStartName(const Node& parent, std::string_view prefix) {
  return FindFirst(parent, [prefix](std::string_view n) { return StartsWith(n, prefix); });
}

std::vector<Node*> FindDeepChildsWithStartName(const Node& parent, std::string_view prefix) {
  std::vector<Node*> found;
  for (auto& child : parent.children()) {
    if (StartsWith(child->name(), prefix)) {
      // A match ends the descent: with prefix "item", a child "item1" hides its own child
      // "item1_icon".
      found.push_back(child.get());
    } else {
      auto below = FindDeepChildsWithStartName(*child, prefix);
      found.insert(found.end(), below.begin(), below.end());
    }
  }
  return found;
}

std::vector<Node*> FindChildsSameDeep(const Node& node, std::string_view prefix) {
  std::vector<Node*> found;
  Node* first = FindDeepChildWithStartName(node, prefix);
  if (!first) return found;
  // The parent is never null here, as the match was found below `node`. For children "slot1",
  // "bg", "slot2" and prefix "slot", the result is "slot1" and "slot2".
  for (auto& sibling : first->parent()->children())
    if (StartsWith(sibling->name(), prefix)) found.push_back(sibling.get());
  return found;
}

}  // namespace engine
