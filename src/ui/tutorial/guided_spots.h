#pragma once
#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace skyrend {

class TutorialView1;

/// Keeps a guided overlay's lifted elements where the player saw them. The overlay lifts each step's element out of
/// its list or bar onto its own full-screen layer; there the element is pinned to the spot it had, and it gets its
/// own anchoring back once it has gone home.
class GuidedSpots {
 public:
  /// Notes where each step's element stands now; call just before the overlay starts.
  void Take(const TutorialView1& view);
  /// Pins the lifted elements and releases those that went home; the host calls it each step while it can.
  void Follow(const TutorialView1& view);

 private:
  struct Spot {
    engine::Ref<engine::RectTransform> rect;
    engine::Rect where{};
    engine::Vec2 anchorMin, anchorMax, position, size;
    bool pinned = false;
  };
  std::vector<Spot> spots_;
};

}  // namespace skyrend
