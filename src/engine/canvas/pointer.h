#pragma once
#include "engine/core/math.h"

namespace engine {

/// One pointer's doing, in canvas units, as a widget is told of it.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;           // since the last event of this pointer
  bool inside = false;  // the pointer is over the widget that took the press
};

/// A widget that takes presses. The canvas gives a press to the nearest handler above the topmost thing hit; a click
/// is a release over the same handler that took the press, by the same finger.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerMove(const PointerEvent&) {}
  /// The press ends, wherever the pointer is; also when a drag takes the pointer over.
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
};

/// A widget that follows a finger once it has moved past the drag threshold (scroll views, sliders). A press that
/// becomes a drag no longer clicks.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace engine
