#pragma once
#include "engine/canvas/rect_transform.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace skyrend {

/// A node of a layout and the place the layout gave it. A screen that moves its frame for a screen shape puts the
/// node back there and shifts it at each set-up, so a pooled screen never drifts.
class LayoutPlace {
 public:
  LayoutPlace() = default;
  explicit LayoutPlace(engine::Node* node);
  /// The layout's place moved by `shift`; a stretched node gives up `fromLeft` of its width on its left.
  void Place(engine::Vec2 shift, float fromLeft = 0) const;

 private:
  engine::Ref<engine::RectTransform> rect_;
  engine::Vec2 position_, size_;
};

}  // namespace skyrend
