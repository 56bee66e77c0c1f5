#pragma once
#include <functional>
#include <vector>

#include "engine/canvas/canvas.h"

namespace engine {

/// A window onto content larger than itself: the content follows the finger, coasts on when let go, and springs
/// back when pulled past its ends. The view clips what lies outside it. `content` is a child anchored at the view's
/// top left; its position is the scroll.
class ScrollView : public Component, public DragHandler {
 public:
  RectTransform* content = nullptr;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // the share of speed kept after a second of coasting
  float elasticity = 0.1f;          // seconds to spring back from past an end
  Signal<Vec2> onValueChanged;      // the normalised position, 0-1 each way

  /// 0 at the start (left, top), 1 at the end.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  Vec2 velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }
  /// Scrolls until that point of the content (in content units from its top left) is in the middle of the view.
  virtual void CenterOn(Vec2 contentPoint);

 protected:
  void Awake() override;
  void Update() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  /// The content positions allowed along one axis, low to high.
  virtual void Bounds(int axis, float& low, float& high) const;
  /// After the content moved.
  virtual void Scrolled() {}
  Vec2 ViewSize() const;
  Vec2 ContentSize() const;
  Vec2 position() const;
  void SetPosition(Vec2 position);
  bool Moves(int axis) const { return axis == 0 ? horizontal : vertical; }
  Vec2 velocity_;

 private:
  float Overshoot(int axis, float at) const;
  bool dragging_ = false;
  Vec2 pointerStart_, contentStart_, lastPosition_;
};

/// A list that comes to rest with one cell in the middle, and says which. Cells are the content's active children,
/// `cellExtent` apart along the list's axis (horizontal unless only `vertical` is set), the first `leading` in.
class SnapList final : public ScrollView {
 public:
  float cellExtent = 100;
  float leading = 0;
  float snapTime = 0.12f;
  Signal<int> onCentredChanged;

  int centred() const { return centred_; }
  int count() const;
  void SnapTo(int index, bool instant = false);
  /// Also makes the cell brought to the middle the one the list rests on.
  void CenterOn(Vec2 contentPoint) override;

 protected:
  void Update() override;
  void Bounds(int axis, float& low, float& high) const override;
  void Scrolled() override;

 private:
  int Axis() const { return horizontal ? 0 : 1; }
  float PositionOf(int index) const;
  int Nearest(float at) const;
  int centred_ = -1;
  int target_ = -1;
  float snapSpeed_ = 0;
};

/// A long list drawn with a few cells: as it scrolls, the cells that leave the view are moved to the other end and
/// bound to their new row. `makeCell` builds one cell under the content; `bindCell` shows row `index` in it.
class RecycledList final : public ScrollView {
 public:
  Vec2 cellSize{100, 100};
  float spacing = 0;
  std::function<Node&(Node& content)> makeCell;
  std::function<void(Node& cell, int index)> bindCell;

  /// Sets the number of rows and binds every cell afresh.
  void SetCount(int count);
  int count() const { return count_; }
  /// The cells and the rows they show now (-1: unused).
  const std::vector<Node*>& cells() const { return cells_; }
  int RowOf(size_t cell) const { return rows_[cell]; }
  void ScrollToRow(int row);

 protected:
  void Update() override;
  void Scrolled() override;
  void Bounds(int axis, float& low, float& high) const override;

 private:
  int Axis() const { return horizontal ? 0 : 1; }
  size_t PoolSize() const;
  float Extent() const { return (Axis() == 0 ? cellSize.x : cellSize.y) + spacing; }
  void Grow();
  void Rebind(bool all);
  int count_ = 0;
  std::vector<Node*> cells_;
  std::vector<int> rows_;
};

}  // namespace engine
