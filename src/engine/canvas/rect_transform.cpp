/*
 * Works out canvas rectangles from anchors, pivot and size. Resolve stores the rectangle and world
 * matrix that worldRect and Contains read later, so those answer as of the last Resolve, and a
 * parent must be resolved before its children. Stretch and Pin only set the inputs.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/scene/node.h"

namespace engine {

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {};
  sizeDelta = {};
}

void RectTransform::Pin(Vec2 anchor, Vec2 size, Vec2 position) {
  anchorMin = anchorMax = pivot = anchor;
  sizeDelta = size;
  anchoredPosition = position;
}

void RectTransform::Resolve(const Rect& parentRect, const Affine& parentWorld) {
  Vec2 parentOrigin{parentRect.x, parentRect.y}, parentSize{parentRect.w, parentRect.h};
  Vec2 low = parentOrigin + parentSize * anchorMin, high = parentOrigin + parentSize * anchorMax;
  Vec2 size = high - low + sizeDelta;
  // In a parent from -200, 400 wide, anchors 0 and 1 with sizeDelta -20 give a size of 380, and
  // pivot 0.5 puts the node at 0.
  node().position = low + (high - low) * pivot + anchoredPosition;
  rect_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  // The position must be written before this, as the local matrix is built from it.
  world_ = parentWorld * node().LocalMatrix();
}

Rect RectTransform::worldRect() const {
  const Vec2 corners[4] = {{rect_.x, rect_.y},
                           {rect_.x + rect_.w, rect_.y},
                           {rect_.x + rect_.w, rect_.y + rect_.h},
                           {rect_.x, rect_.y + rect_.h}};
  Vec2 low{1e30f, 1e30f}, high{-1e30f, -1e30f};
  for (Vec2 c : corners) {
    Vec2 p = world_.Apply(c);
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool RectTransform::Contains(Vec2 canvasPoint) const {
  Vec2 local = ToLocal(canvasPoint);
  return local.x >= rect_.x && local.y >= rect_.y && local.x <= rect_.x + rect_.w && local.y <= rect_.y + rect_.h;
}

// The first enabled group that forbids input decides; disabled groups are passed over.
bool CanvasGroup::Interactable(const Node& node) {
  for (const Node* n = &node; n; n = n->parent())
    for (auto& c : n->components())
      if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && group->enabled() && !group->interactable)
        return false;
  return true;
}

}  // namespace engine
