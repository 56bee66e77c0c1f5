/*
 * Records where a node's rectangle stood at construction and places it from that record on each
 * call, so repeated calls do not add up.
 */
#include "ui/widgets/layout_place.h"

#include "engine/scene/node.h"

namespace skyrend {

LayoutPlace::LayoutPlace(engine::Node* node) {
  rect_ = node ? node->Get<engine::RectTransform>() : nullptr;
  if (!rect_) return;
  position_ = rect_->anchoredPosition;
  size_ = rect_->sizeDelta;
}

void LayoutPlace::Place(engine::Vec2 shift, float fromLeft) const {
  if (!rect_) return;
  // With a centred pivot the right edge stays put: a `fromLeft` of 100 moves the centre right by
  // 50 and narrows the node by 100.
  rect_->anchoredPosition = position_ + shift + engine::Vec2{fromLeft / 2, 0};
  rect_->sizeDelta = size_ - engine::Vec2{fromLeft, 0};
}

}  // namespace skyrend
