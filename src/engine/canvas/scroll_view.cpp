/*
 * Scrolls content by moving its anchored position, and builds a snapping list and a cell-recycling
 * list on that. Drags, coasting, springs and jumps all end in SetPosition, which calls the
 * Scrolled hook and then the signal. Positions run from high, the start, down to low, the end, so
 * scrolling forward makes them more negative. Subclasses change the range through Bounds, which
 * the overshoot, the normalised position and the jumps all read.
 */
#include "engine/canvas/scroll_view.h"

#include <cmath>

#include "engine/scene/node.h"

namespace engine {
namespace {

float& On(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float On(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content pulled past an end actually goes: less and less, never past the view's own size.
float Rubber(float over, float view) {
  if (view <= 0) return 0;
  // The slope starts at 0.55 and flattens: in a view of 400, a pull of 100 past the end moves the
  // content about 48.
  return (1 - 1 / (std::abs(over) * 0.55f / view + 1)) * view * (over < 0 ? -1.f : 1.f);
}

// Menus scroll on real time, so that they move while the game is paused; a long absence is one short step.
float StepSeconds(Engine& engine) { return std::min(0.1f, engine.time().unscaledDeltaTime); }

}  // namespace

void ScrollView::Awake() {
  if (!node().Get<RectClip>()) node().Add<RectClip>();
}

Vec2 ScrollView::ViewSize() const {
  auto* rect = node().Get<RectTransform>();
  return rect ? rect->size() : Vec2{};
}

Vec2 ScrollView::ContentSize() const { return content ? content->size() : Vec2{}; }

Vec2 ScrollView::position() const { return content ? content->anchoredPosition : Vec2{}; }

void ScrollView::SetPosition(Vec2 position) {
  // An unchanged position stops here, so neither the hook nor the signal fires for a view at rest.
  if (!content || position == content->anchoredPosition) return;
  content->anchorMin = {0, 0};
  content->pivot = {0, 0};
  content->anchoredPosition = position;
  // The hook runs before the signal, so listeners find the cells and the centred index already up
  // to date.
  Scrolled();
  onValueChanged.Emit(normalizedPosition());
}

void ScrollView::Bounds(int axis, float& low, float& high) const {
  high = 0;
  // A view of 300 on content of 1000 gives -700 to 0. Content shorter than the view gives 0 to 0
  // and cannot scroll.
  low = std::min(0.f, On(ViewSize(), axis) - On(ContentSize(), axis));
}

float ScrollView::Overshoot(int axis, float at) const {
  float low, high;
  Bounds(axis, low, high);
  // Signed: positive past the start, negative past the end, 0 within the range, so at minus the
  // result is the nearest allowed position.
  return at > high ? at - high : at < low ? at - low : 0;
}

Vec2 ScrollView::normalizedPosition() const {
  Vec2 result;
  for (int axis = 0; axis < 2; ++axis) {
    float low, high;
    Bounds(axis, low, high);
    On(result, axis) = high > low ? Clamp01((high - On(position(), axis)) / (high - low)) : 0;
  }
  return result;
}

void ScrollView::SetNormalizedPosition(Vec2 normalized) {
  Vec2 at = position();
  for (int axis = 0; axis < 2; ++axis) {
    if (!Moves(axis)) continue;
    float low, high;
    Bounds(axis, low, high);
    On(at, axis) = Lerp(high, low, Clamp01(On(normalized, axis)));
  }
  velocity_ = {};
  SetPosition(at);
}

void ScrollView::CenterOn(Vec2 contentPoint) {
  Vec2 at = position();
  for (int axis = 0; axis < 2; ++axis) {
    if (!Moves(axis)) continue;
    float low, high;
    Bounds(axis, low, high);
    On(at, axis) = std::clamp(On(ViewSize(), axis) / 2 - On(contentPoint, axis), low, high);
  }
  velocity_ = {};
  SetPosition(at);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  velocity_ = {};
  pointerStart_ = event.pressPosition;  // the content keeps up with the finger from where it touched
  contentStart_ = lastPosition_ = position();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  Vec2 at = position();
  for (int axis = 0; axis < 2; ++axis) {
    if (!Moves(axis)) continue;
    // Measured from the press and not from the last event, so the rubber resistance is applied
    // once to the whole pull and does not build up over events.
    float wanted = On(contentStart_, axis) + On(event.position - pointerStart_, axis);
    float over = Overshoot(axis, wanted);
    On(at, axis) = wanted - over + Rubber(over, On(ViewSize(), axis));
  }
  SetPosition(at);
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::Update() {
  float dt = StepSeconds(engine());
  if (!content || dt <= 0) return;
  Vec2 at = position();
  if (dragging_) {
    Vec2 measured = (at - lastPosition_) / dt;
    // A step of 0.02 s takes a fifth of the newly measured speed, so one uneven step does not
    // decide how fast the content coasts after release.
    velocity_ = Lerp(velocity_, measured, std::min(1.f, dt * 10));
  } else {
    for (int axis = 0; axis < 2; ++axis) {
      float& v = On(velocity_, axis);
      float& p = On(at, axis);
      float over = Moves(axis) ? Overshoot(axis, p) : 0;
      if (over != 0) {
        // The spring aims at the nearest end and carries v from step to step, so a coast that runs
        // past the end flows into the spring without a jolt.
        p = SmoothDamp(p, p - over, v, elasticity, dt);
        if (std::abs(Overshoot(axis, p)) < 0.1f) p -= Overshoot(axis, p), v = 0;
      } else if (inertia && Moves(axis)) {
        // The power keeps the slowdown independent of the frame rate: two steps of 0.05 s keep the
        // same share of speed as one of 0.1 s. Decay alone would not reach zero, hence the cut
        // below 1 unit a second.
        v *= std::pow(decelerationRate, dt);
        if (std::abs(v) < 1) v = 0;
        p += v * dt;
      } else {
        v = 0;
      }
    }
    SetPosition(at);
  }
  lastPosition_ = position();
}

int SnapList::count() const {
  if (!content) return 0;
  int n = 0;
  for (auto& child : content->node().children()) n += child->activeSelf() && !child->destroying();
  return n;
}

// The scroll that puts the cell's middle at the view's middle: with a view of 400, cells of 100
// and no leading, cell 2 gives 200 - 250 = -50.
float SnapList::PositionOf(int index) const {
  return On(ViewSize(), Axis()) / 2 - (leading + cellExtent * static_cast<float>(index) + cellExtent / 2);
}

int SnapList::Nearest(float at) const {
  if (cellExtent <= 0 || count() == 0) return 0;
  // PositionOf solved for the index: in the same example, -50 gives (200 + 50 - 50) / 100 = 2.
  float index = (On(ViewSize(), Axis()) / 2 - at - leading - cellExtent / 2) / cellExtent;
  return std::clamp(static_cast<int>(std::lround(index)), 0, count() - 1);
}

void SnapList::Bounds(int axis, float& low, float& high) const {
  if (axis != Axis()) return ScrollView::Bounds(axis, low, high);
  // The ends are the first and last cell centred, so high may lie above 0: 150 in a view of 400
  // with cells of 100.
  high = PositionOf(0);
  low = PositionOf(std::max(0, count() - 1));
}

void SnapList::SnapTo(int index, bool instant) {
  // Without instant only the target is set, and Update eases towards it.
  target_ = std::clamp(index, 0, std::max(0, count() - 1));
  velocity_ = {};
  if (!instant) return;
  Vec2 at = position();
  On(at, Axis()) = PositionOf(target_);
  SetPosition(at);
}

void SnapList::CenterOn(Vec2 contentPoint) {
  ScrollView::CenterOn(contentPoint);
  target_ = Nearest(On(position(), Axis()));
}

void SnapList::Update() {
  constexpr float kSlowEnough = 250;  // units a second below which a coasting list picks its cell
  if (dragging() || !content) {
    // A target of -1 means no cell is chosen. A drag drops the choice; after it the list coasts
    // until slow, picks the nearest cell and then eases to it.
    target_ = -1;
    return ScrollView::Update();
  }
  if (target_ < 0) {
    ScrollView::Update();
    if (std::abs(On(velocity_, Axis())) < kSlowEnough) target_ = Nearest(On(position(), Axis()));
    return;
  }
  Vec2 at = position();
  float& p = On(at, Axis());
  float goal = PositionOf(target_);
  p = SmoothDamp(p, goal, snapSpeed_, snapTime, StepSeconds(engine()));
  if (std::abs(p - goal) < 0.1f) p = goal, snapSpeed_ = 0;
  velocity_ = {};
  SetPosition(at);
}

void SnapList::Scrolled() {
  int nearest = Nearest(On(position(), Axis()));
  if (nearest == centred_) return;
  // Stored before the signal, so a listener that reads centred() gets the new cell.
  centred_ = nearest;
  onCentredChanged.Emit(nearest);
}

size_t RecycledList::PoolSize() const {
  float extent = Extent();
  float view = On(ViewSize(), Axis());
  // A view of 450 with rows 100 apart gets 5 + 2 = 7 cells, enough for a row cut at each end and
  // one spare.
  return extent > 0 ? static_cast<size_t>(std::ceil(view / extent)) + 2 : 2;
}

void RecycledList::SetCount(int count) {
  count_ = std::max(0, count);
  if (content) {
    content->anchorMin = content->pivot = {0, 0};
    // The last row has no gap after it: 3 rows of 100 with spacing 10 take 320.
    On(content->sizeDelta, Axis()) = std::max(0.f, static_cast<float>(count_) * Extent() - spacing);
  }
  Grow();
  Vec2 at = position();  // a shorter list may end above the current scroll
  float low, high;
  Bounds(Axis(), low, high);
  On(at, Axis()) = std::clamp(On(at, Axis()), low, high);
  SetPosition(at);
  // SetPosition rebinds only cells whose row changed, or nothing if the scroll stayed put.
  // Everything is bound again here because the data behind the same row numbers may be new.
  Rebind(true);
}

void RecycledList::Bounds(int axis, float& low, float& high) const {
  if (axis != Axis()) return ScrollView::Bounds(axis, low, high);
  // From the count, not the content's rectangle, which is only resized by the next layout.
  high = 0;
  low = std::min(0.f, On(ViewSize(), axis) - std::max(0.f, static_cast<float>(count_) * Extent() - spacing));
}

void RecycledList::ScrollToRow(int row) {
  Vec2 at = position();
  float low, high;
  Bounds(Axis(), low, high);
  On(at, Axis()) = std::clamp(-static_cast<float>(row) * Extent(), low, high);
  velocity_ = {};
  SetPosition(at);
  Rebind(false);
}

void RecycledList::Grow() {
  if (!content || !makeCell) return;
  while (cells_.size() < PoolSize()) {
    Node& cell = makeCell(content->node());
    if (!cell.Get<RectTransform>()) cell.Add<RectTransform>();
    cells_.push_back(&cell);
    rows_.push_back(-1);
  }
}

void RecycledList::Rebind(bool all) {
  if (cells_.empty()) return;
  float extent = Extent();
  int first = extent > 0 ? std::max(0, static_cast<int>(std::floor(-On(position(), Axis()) / extent))) : 0;
  int pool = static_cast<int>(cells_.size());
  for (int row = first; row < first + pool; ++row) {
    // With 7 cells, scrolling from first row 0 to 1 gives row 7 the cell that showed row 0, and
    // rows 1 to 6 are left alone.
    auto cell = static_cast<size_t>(row % pool);  // a row keeps its cell while it stays in view
    if (!all && rows_[cell] == row) continue;
    // Cells beyond the last row are marked -1 and switched off.
    rows_[cell] = row < count_ ? row : -1;
    Node& node = *cells_[cell];
    node.SetActive(row < count_);
    if (row >= count_) continue;
    auto* rect = node.Get<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
    rect->sizeDelta = cellSize;
    rect->anchoredPosition = {};
    On(rect->anchoredPosition, Axis()) = static_cast<float>(row) * extent;
    if (bindCell) bindCell(node, row);
  }
}

void RecycledList::Update() {
  ScrollView::Update();
  if (cells_.size() < PoolSize() && makeCell) {
    Grow();
    // Another pool size changes row % pool for the rows, so each cell has to be bound afresh.
    Rebind(true);
  }
}

void RecycledList::Scrolled() { Rebind(false); }

}  // namespace engine
