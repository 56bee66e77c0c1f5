/*
 * Positions a node's children in a row, a column or a grid. Each layout's Place works out top-left
 * corners, counted from zero, and the extent used; the base class turns these into a content size
 * for FitSize or into final positions in Arrange. Place gets its children from Children(), and
 * both lists live in members that are refilled on each pass.
 */
#include "engine/canvas/layout_group.h"

#include <cmath>

#include "engine/scene/node.h"

namespace engine {

// Hidden, dying and ignoreLayout children take no space. The result is the shared member, so the
// next call overwrites it.
const std::vector<RectTransform*>& LayoutGroup::Children() {
  children_.clear();
  for (auto& child : node().children()) {
    if (!child->activeSelf() || child->destroying()) continue;
    if (auto* rect = child->Get<RectTransform>(); rect && !rect->ignoreLayout) children_.push_back(rect);
  }
  return children_;
}

Vec2 LayoutGroup::ContentSize() {
  corners_.clear();
  Vec2 used;
  Place(corners_, used);
  return used + Vec2{padLeft + padRight, padTop + padBottom};
}

// Only axes whose anchors meet are changed, as sizeDelta is the size itself just there. A grid can
// fit both ways.
void LayoutGroup::FitSize(RectTransform& self) {
  if (!fitContent) return;
  Vec2 needed = ContentSize();
  // Only along the flow: the other way the node keeps what its anchors give it.
  bool row = dynamic_cast<HorizontalLayout*>(this) != nullptr;
  bool column = dynamic_cast<VerticalLayout*>(this) != nullptr;
  if (!column && self.anchorMin.x == self.anchorMax.x) self.sizeDelta.x = needed.x;
  if (!row && self.anchorMin.y == self.anchorMax.y) self.sizeDelta.y = needed.y;
}

void LayoutGroup::Arrange(RectTransform& self) {
  corners_.clear();
  Vec2 used;
  // Leaves children_ in step with corners_, which the loop below relies on.
  Place(corners_, used);
  const Rect& box = self.rect();
  Vec2 room{box.w - padLeft - padRight - used.x, box.h - padTop - padBottom - used.y};
  // With a box of 300, padding of 10 a side and 200 used, 80 is left, and an alignment of 0.5
  // shifts by 40. Content that is too large makes this negative and spills over by the same
  // shares.
  Vec2 shift = room * childAlignment;
  auto& children = children_;
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform& child = *children[i];
    Vec2 size = child.sizeDelta;
    child.anchorMin = child.anchorMax = {0, 0};
    child.anchoredPosition = corners_[i] + Vec2{padLeft, padTop} + shift + size * child.pivot;
  }
}

void HorizontalLayout::Place(std::vector<Vec2>& corners, Vec2& used) {
  float x = 0, tallest = 0;
  for (RectTransform* child : Children()) tallest = std::max(tallest, child->sizeDelta.y);
  for (RectTransform* child : Children()) {
    // Each child is aligned across the row by itself, within the tallest.
    corners.push_back({x, (tallest - child->sizeDelta.y) * childAlignment.y});
    x += child->sizeDelta.x + spacing.x;
  }
  // Takes off the gap after the last child: widths 50 and 30 with spacing 10 reach 100 and use 90.
  used = {corners.empty() ? 0 : x - spacing.x, tallest};
}

void VerticalLayout::Place(std::vector<Vec2>& corners, Vec2& used) {
  float y = 0, widest = 0;
  for (RectTransform* child : Children()) widest = std::max(widest, child->sizeDelta.x);
  for (RectTransform* child : Children()) {
    corners.push_back({(widest - child->sizeDelta.x) * childAlignment.x, y});
    y += child->sizeDelta.y + spacing.y;
  }
  used = {widest, corners.empty() ? 0 : y - spacing.y};
}

int GridLayout::Columns(float width) const {
  if (columns > 0) return columns;
  float inner = width - padLeft - padRight;
  // n cells need n - 1 gaps, so one gap is added to the width: (320 + 10) / (100 + 10) = 3. At
  // least 1, because Place divides by it.
  return std::max(1, static_cast<int>(std::floor((inner + spacing.x) / (cellSize.x + spacing.x))));
}

void GridLayout::Place(std::vector<Vec2>& corners, Vec2& used) {
  auto* rect = node().Get<RectTransform>();
  int perRow = Columns(rect ? rect->size().x : 0), index = 0;
  for (RectTransform* child : Children()) {
    child->sizeDelta = cellSize;
    int column = index % perRow, row = index / perRow;
    corners.push_back(
        {static_cast<float>(column) * (cellSize.x + spacing.x), static_cast<float>(row) * (cellSize.y + spacing.y)});
    ++index;
  }
  // Rounds up: 7 children at 3 per row make (7 + 2) / 3 = 3 rows. A single short row counts only
  // the cells it has.
  int rows = (index + perRow - 1) / perRow, shown = std::min(index, perRow);
  used = {shown ? shown * (cellSize.x + spacing.x) - spacing.x : 0,
          rows ? rows * (cellSize.y + spacing.y) - spacing.y : 0};
}

}  // namespace engine
