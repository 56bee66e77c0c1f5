#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// Searches of a node's descendants by name. Children are visited in order, each node before its own descendants; the
// node searched from is never compared itself.

/// The first descendant with exactly this name.
Node* FindDeepChild(const Node& parent, std::string_view name);
/// The first descendant whose name starts with the prefix.
Node* FindDeepChildWithStartName(const Node& parent, std::string_view prefix);
/// Every descendant whose name starts with the prefix, without looking below one that matched.
std::vector<Node*> FindDeepChildsWithStartName(const Node& parent, std::string_view prefix);
/// The first match's siblings (itself included) whose names start with the prefix, in child order.
std::vector<Node*> FindChildsSameDeep(const Node& node, std::string_view prefix);

}  // namespace engine
