#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Where a canvas node sits within its parent's rectangle. Anchors and pivot run 0-1 from the parent's top left, y
/// down like the rest of the canvas; `anchoredPosition` moves the pivot away from the anchors, and `sizeDelta` is the
/// size when both anchors meet, or what is added to the anchors' span when they do not. The canvas resolves every
/// rectangle once a step, parents first, and writes the node's position from it; the node's scale and rotation then
/// turn the rectangle about its pivot (the canvas being y down, a positive rotation turns clockwise on screen).
class RectTransform final : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};
  /// Only read on root nodes: roots draw in rising order, the loaded scene's before the persistent one's.
  int sortingOrder = 0;
  /// Layout groups leave this node where it is.
  bool ignoreLayout = false;

  /// Fills the parent: both anchors at its corners, no inset.
  void Stretch();
  /// Pins anchors and pivot at one point of the parent (0-1 each) and gives a fixed size.
  void Pin(Vec2 anchor, Vec2 size, Vec2 position = {});

  /// The rectangle in the node's own space, relative to its pivot.
  const Rect& rect() const { return rect_; }
  Vec2 size() const { return {rect_.w, rect_.h}; }
  /// The node's own space to canvas units, as of the last time the canvas resolved it.
  const Affine& worldMatrix() const { return world_; }
  /// The bounding box on the canvas.
  Rect worldRect() const;
  /// A canvas point inside the rectangle, rotation and scale included.
  bool Contains(Vec2 canvasPoint) const;
  Vec2 ToLocal(Vec2 canvasPoint) const { return world_.Inverse().Apply(canvasPoint); }

  /// Called by the canvas with the parent's own rectangle and matrix.
  void Resolve(const Rect& parentRect, const Affine& parentWorld);

 private:
  Rect rect_;
  Affine world_;
};

/// Fades a whole subtree and says whether it takes input. A group that is not interactable turns its widgets off
/// but still covers what lies below; one that does not block lets the pointer through to what lies below.
class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  /// Whether every group from this node up to the root lets widgets act.
  static bool Interactable(const Node& node);
};

/// Clips the subtree to this node's rectangle, for the body of scroll views.
class RectClip final : public Component {};

}  // namespace engine
