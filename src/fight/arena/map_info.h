#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
}

namespace skyrend {

/// An arena's bounds in world units and where the two sides appear. It sits on the arena template, whose node
/// carries the tag "MAP" so that the fighters' movers find it.
class MapInfo : public engine::Component {
 public:
  static constexpr const char* kTag = "MAP";

  float left = -300, right = 300, sky = 300, ground = 0;
  engine::Node* p1SpawmPoint = nullptr;  // the human side
  engine::Node* p2SpawmPoint = nullptr;  // the computer side

  /// The arena of the loaded scenes, by its tag; null when there is none.
  static MapInfo* Find(engine::Engine& engine);
};

/// The part of the arena the fight camera shows, which the fighters may not leave. The camera keeps it up to date;
/// with `skipUseFightSpace` the arena's own bounds hold instead.
struct FightSpace {
  float left = -1e9f, right = 1e9f, top = 1e9f;
  bool skipUseFightSpace = false;
};

}  // namespace skyrend
