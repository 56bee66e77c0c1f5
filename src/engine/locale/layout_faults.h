#pragma once
#include <string>
#include <vector>

namespace engine {

class Canvas;

/// What is wrong with what the canvas shows now, one line each, naming the node by its path: a text that overflows its
/// box even at its smallest size, lacks a glyph or lacks a translation; a widget that is off the screen, a button
/// or toggle smaller than a finger (64x64 units); a picture that is missing.
std::vector<std::string> CollectLayoutFaults(Canvas& canvas);

/// A node's names from its root down: "MenuScreen/panel/btnPlay".
std::string NodePath(const class Node& node);

}  // namespace engine
