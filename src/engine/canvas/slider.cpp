/*
 * Turns presses and drags into a value and places the fill and handle from it. The pointer's
 * position becomes a fraction of the node's rectangle, then a value that goes through SetValue for
 * clamping and rounding. Arrange turns the stored value back into a fraction for the anchors.
 */
#include "engine/canvas/slider.h"

#include <cmath>

#include "engine/scene/node.h"

namespace engine {

void Slider::SetValue(float value, bool notify) {
  // The ends may be given in reverse, while std::clamp needs its low bound first.
  value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) value = std::round(value);
  if (value == value_) return;
  value_ = value;
  if (notify) onValueChanged.Emit(value_);
}

float Slider::normalizedValue() const {
  return maxValue == minValue ? 0 : Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::SetFromPointer(Vec2 canvasPoint) {
  auto* rect = node().Get<RectTransform>();
  if (!rect || rect->rect().w <= 0 || rect->rect().h <= 0) return;
  Vec2 local = rect->ToLocal(canvasPoint);
  const Rect& r = rect->rect();
  // Canvas y grows downwards, so a press a quarter of the way down a vertical slider gives 0.75.
  float t = vertical ? 1 - (local.y - r.y) / r.h : (local.x - r.x) / r.w;
  SetValue(Lerp(minValue, maxValue, Clamp01(t)));
}

void Slider::Arrange(RectTransform&) {
  float t = normalizedValue();
  if (fill) {
    fill->anchorMin = {0, vertical ? 1 - t : 0};
    fill->anchorMax = {vertical ? 1 : t, 1};
  }
  if (handle) handle->anchorMin = handle->anchorMax = vertical ? Vec2{0.5f, 1 - t} : Vec2{t, 0.5f};
}

}  // namespace engine
