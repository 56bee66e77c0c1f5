#pragma once
#include <vector>

#include "engine/canvas/canvas.h"

namespace engine {

/// Where a block of children sits in the room a group leaves them: 0, 0.5 or 1 along each axis, from the top left.
struct ChildAlignment {
  Vec2 at;
  static constexpr Vec2 kUpperLeft{0, 0}, kUpperCenter{0.5f, 0}, kMiddleCenter{0.5f, 0.5f}, kMiddleLeft{0, 0.5f};
};

/// Places the active children of its node in a row, a column or a grid, in order. Children keep their own sizes;
/// with `fitContent` the node grows or shrinks along the flow to hold them all (scroll contents).
class LayoutGroup : public Component, public LayoutController {
 public:
  float padLeft = 0, padTop = 0, padRight = 0, padBottom = 0;
  Vec2 spacing;
  Vec2 childAlignment = ChildAlignment::kUpperLeft;
  bool fitContent = false;

  void FitSize(RectTransform& self) override;
  void Arrange(RectTransform& self) override;
  /// The size the children need, padding included.
  Vec2 ContentSize();

 protected:
  /// The top left of each child in the group's rectangle, padding included, before alignment.
  virtual void Place(std::vector<Vec2>& corners, Vec2& used) = 0;
  const std::vector<RectTransform*>& Children();

 private:
  std::vector<RectTransform*> children_;
  std::vector<Vec2> corners_;
};

/// Children side by side, left to right.
class HorizontalLayout final : public LayoutGroup {
 protected:
  void Place(std::vector<Vec2>& corners, Vec2& used) override;
};

/// Children one under another, top to bottom.
class VerticalLayout final : public LayoutGroup {
 protected:
  void Place(std::vector<Vec2>& corners, Vec2& used) override;
};

/// Children in cells of one size, filling rows left to right. `columns` 0 fits as many as the width allows.
class GridLayout final : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  int columns = 0;

 protected:
  void Place(std::vector<Vec2>& corners, Vec2& used) override;

 private:
  int Columns(float width) const;
};

}  // namespace engine
