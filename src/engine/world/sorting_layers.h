#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The named drawing layers of the world, back to front. Renderers keep a layer's position, so the order is set once
/// at start-up, before the first renderer is made.
class SortingLayers {
 public:
  /// Replaces the layers. "Default" is added at the back when the list leaves it out.
  static void Define(std::vector<std::string> backToFront);
  /// The position of a layer; an unknown name is logged and answers the default layer.
  static int IdOf(std::string_view name);
  static const std::string& NameOf(int id);
  static int Default() { return IdOf("Default"); }
  static const std::vector<std::string>& Names();
};

}  // namespace engine
