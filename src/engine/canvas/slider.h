#pragma once
#include "engine/canvas/canvas.h"
#include "engine/canvas/selectable.h"

namespace engine {

/// A value between two ends, set by pressing or dragging along the node's width (or height, from the bottom). The
/// fill's right edge and the handle follow the value.
class Slider final : public Selectable, public DragHandler, public LayoutController {
 public:
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  bool vertical = false;
  RectTransform* fill = nullptr;    // stretched from the start up to the value
  RectTransform* handle = nullptr;  // centred on the value
  Signal<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float value, bool notify = true);
  /// 0 at the start, 1 at the end.
  float normalizedValue() const;

  void Arrange(RectTransform& self) override;

 protected:
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void SetFromPointer(Vec2 canvasPoint);
  float value_ = 0;
};

}  // namespace engine
