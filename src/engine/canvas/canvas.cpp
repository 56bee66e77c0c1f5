/*
 * Lays out, draws and hit-tests the widget trees of the active and persistent scenes, and turns
 * pointer input into press, click and drag calls. The early step delivers input against the
 * current layout, the late step lays everything out again, and drawing then reads the resolved
 * rectangles. These passes share one sorted list of roots, which is collected anew before use
 * because it holds plain pointers. A press remembers its handlers from touch to release, and they
 * are checked for life again before calls, since any callback may hide or destroy a widget.
 */
#include "engine/canvas/canvas.h"

#include "engine/scene/node.h"
#include "engine/text/font_library.h"

namespace engine {
namespace {

// Whether the widget behind a press may still be told of it: it may have been hidden or destroyed since.
bool Live(const Ref<Component>& owner) {
  Component* c = owner.get();
  if (!c || !c->isActiveAndEnabled()) return false;
  // A widget also counts as gone when any ancestor is being destroyed.
  for (const Node* n = &c->node(); n; n = n->parent())
    if (n->destroying()) return false;
  return true;
}

template <class Handler>
Handler* HandlerOn(Node& node, Ref<Component>& owner) {
  for (auto& c : node.components())
    if (auto* handler = dynamic_cast<Handler*>(c.get()); handler && c->enabled()) {
      // The handler is a bare interface pointer that cannot tell when its widget dies, so the
      // component is kept beside it as a reference for Live to check.
      owner = c.get();
      return handler;
    }
  return nullptr;
}

template <class Handler>
Handler* HandlerAbove(Graphic* hit, Ref<Component>& owner) {
  // The nearest handler wins, so touching a label inside a button reaches the button.
  for (Node* n = hit ? &hit->node() : nullptr; n; n = n->parent())
    if (auto* handler = HandlerOn<Handler>(*n, owner)) return handler;
  owner.reset();
  return nullptr;
}

}  // namespace

Canvas::Canvas(Engine& engine)
    : engine_(engine), fonts_(std::make_unique<FontLibrary>(engine.fonts(), engine.render(), engine.assetRoot())) {
  MatchWindow();
}

Canvas::~Canvas() = default;

Canvas& CanvasOf(Engine& engine) {
  if (auto* canvas = engine.GetSystem<Canvas>()) return *canvas;
  return engine.AddSystem<Canvas>(engine);
}

Vec2 Canvas::SizeFor(Vec2 pixels) {
  // The world renderer sizes the world's view by the same rule, so that the two always agree.
  if (pixels.x <= 0 || pixels.y <= 0) return kDesignSize;
  float aspect = pixels.x / pixels.y;
  constexpr float kDesignAspect = kDesignSize.x / kDesignSize.y;
  // The canvas never gets smaller than the design; the spare axis grows instead. If the design
  // were 1000 by 500, a 3:1 window would give 1500 by 500 and a square one 1000 by 1000.
  if (aspect >= kDesignAspect) return {kDesignSize.y * aspect, kDesignSize.y};
  return {kDesignSize.x, kDesignSize.x / aspect};
}

Node& Canvas::CreateRoot(Scene& scene, std::string name, int sortingOrder) {
  Node& root = scene.CreateRoot(std::move(name));
  auto& rect = root.Add<RectTransform>();
  rect.Stretch();
  rect.sortingOrder = sortingOrder;
  return root;
}

void Canvas::MatchWindow() {
  Vec2 pixels = engine_.render().PixelSize();
  // A window with no area keeps the last good size, which also avoids dividing by zero below.
  if (pixels == pixels_ || pixels.x <= 0 || pixels.y <= 0) return;
  pixels_ = pixels;
  size_ = SizeFor(pixels);
  // One scale serves both axes because SizeFor keeps the window's aspect.
  float scale = pixels.y / size_.y;
  designToPixel_ = {scale, 0, 0, scale, 0, 0};
  engine_.input().SetPixelToDesign(designToPixel_.Inverse());
  OnResized.Emit();
}

void Canvas::CollectRoots() {
  roots_.clear();
  auto take = [this](Scene* scene) {
    if (!scene) return;
    for (auto& root : scene->roots())
      if (root->activeSelf() && !root->destroying() && root->Get<RectTransform>()) roots_.push_back(root.get());
  };
  take(engine_.activeScene());
  // Persistent roots come second, and the sort is stable, so at equal sorting order they are drawn
  // over the active scene and win its touches.
  take(&engine_.persistentScene());
  // Insertion sort: stable, and no allocation.
  for (size_t i = 1; i < roots_.size(); ++i)
    for (size_t j = i;
         j > 0 && roots_[j - 1]->Get<RectTransform>()->sortingOrder > roots_[j]->Get<RectTransform>()->sortingOrder;
         --j)
      std::swap(roots_[j - 1], roots_[j]);
}

void Canvas::Refresh() {
  MatchWindow();
  CollectRoots();
  for (Node* root : roots_) LayOut(*root, {0, 0, size_.x, size_.y}, {});
}

void Canvas::LayOut(Node& node, const Rect& parentRect, const Affine& parentWorld) {
  if (!node.activeSelf()) return;
  auto* rect = node.Get<RectTransform>();
  if (!rect) return;  // a world object under the canvas is not ours to place
  // Controllers must fit the size before Resolve uses it, while Arrange and Prepare need the
  // resolved result. Children come last because they are placed inside this rectangle.
  for (auto& c : node.components())
    if (auto* controller = dynamic_cast<LayoutController*>(c.get()); controller && c->enabled())
      controller->FitSize(*rect);
  rect->Resolve(parentRect, parentWorld);
  for (auto& c : node.components()) {
    if (!c->enabled()) continue;
    if (auto* controller = dynamic_cast<LayoutController*>(c.get()))
      controller->Arrange(*rect);
    else if (auto* graphic = dynamic_cast<Graphic*>(c.get()))
      graphic->Prepare(*this);
  }
  for (auto& child : node.children()) LayOut(*child, rect->rect(), rect->worldMatrix());
}

void Canvas::EarlyStep(Engine&) {
  Vec2 before = pixels_;
  MatchWindow();
  if (!(before == pixels_)) Refresh();  // a press this step lands where things now are
  HandlePointers(engine_.input());
}

void Canvas::LateStep(Engine&) { Refresh(); }

void Canvas::Draw(Engine&, DrawList& list) {
  CollectRoots();
  CanvasDraw draw{list, engine_.resources(), 1, pixelsPerUnit()};
  for (Node* root : roots_) DrawNode(*root, draw);
}

void Canvas::DrawNode(Node& node, CanvasDraw& draw) {
  if (!node.activeSelf() || node.destroying()) return;
  auto* rect = node.Get<RectTransform>();
  if (!rect) return;
  // Group alphas multiply down the tree, so 0.5 inside 0.5 draws at 0.25. The old value is put
  // back at the end so that siblings are not dimmed.
  float alpha = draw.alpha;
  bool clip = false;
  for (auto& c : node.components()) {
    if (!c->enabled()) continue;
    if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) draw.alpha *= group->alpha;
    clip = clip || dynamic_cast<RectClip*>(c.get());
  }
  // A subtree this faint is skipped whole, children included.
  if (draw.alpha > 0.002f) {
    if (clip) draw.list.PushClip(rect->worldRect());
    for (auto& c : node.components())
      if (auto* graphic = dynamic_cast<Graphic*>(c.get()); graphic && c->enabled()) graphic->Draw(draw);
    for (auto& child : node.children()) DrawNode(*child, draw);
    if (clip) draw.list.PopClip();
  }
  draw.alpha = alpha;
}

Graphic* Canvas::Raycast(Vec2 point) {
  CollectRoots();
  Graphic* hit = nullptr;
  // The walk follows drawing order and keeps overwriting the hit, so what remains is the topmost
  // graphic.
  for (Node* root : roots_) RaycastNode(*root, point, false, hit);
  return hit;
}

void Canvas::RaycastNode(Node& node, Vec2 point, bool blocked, Graphic*& hit) {
  if (!node.activeSelf() || node.destroying()) return;
  auto* rect = node.Get<RectTransform>();
  if (!rect) return;
  for (auto& c : node.components()) {
    if (!c->enabled()) continue;
    // The flag is passed down by value: it covers all descendants, a nested group cannot lift it,
    // and siblings are unaffected.
    if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && !group->blocksRaycasts) blocked = true;
    if (dynamic_cast<RectClip*>(c.get()) && !rect->Contains(point)) return;  // nothing clipped away can be hit
  }
  if (!blocked)
    for (auto& c : node.components())
      if (auto* g = dynamic_cast<Graphic*>(c.get()); g && c->enabled() && g->raycastTarget && rect->Contains(point))
        hit = g;  // later ones are drawn over earlier ones
  for (auto& child : node.children()) RaycastNode(*child, point, blocked, hit);
}

bool Canvas::Reaches(const Node& node, Vec2 point) {
  Graphic* hit = Raycast(point);
  // A hit on a descendant counts as reaching the node; a hit on something covering it does not.
  for (const Node* n = hit ? &hit->node() : nullptr; n; n = n->parent())
    if (n == &node) return true;
  return false;
}

void Canvas::ForEachVisible(const std::function<void(Node&)>& visit) {
  CollectRoots();
  for (Node* root : roots_) VisitNode(*root, visit);
}

void Canvas::VisitNode(Node& node, const std::function<void(Node&)>& visit) {
  if (!node.activeSelf() || node.destroying() || !node.Get<RectTransform>()) return;
  if (auto* group = node.Get<CanvasGroup>(); group && group->enabled() && group->alpha <= 0.002f) return;
  visit(node);
  for (auto& child : node.children()) VisitNode(*child, visit);
}

PointerEvent Canvas::EventFor(const Press& press, Vec2 position, Vec2 delta) {
  PointerEvent event{press.pointerId, position, press.pressPosition, delta, false};
  if (press.handler) {
    Ref<Component> owner;
    // The search is repeated at the current position, so the press is inside only while the same
    // widget would still receive a touch there.
    HandlerAbove<PointerHandler>(Raycast(position), owner);
    event.inside = owner == press.owner;
  }
  return event;
}

void Canvas::HandlePointers(const Input& input) {
  for (const Pointer& pointer : input.pointers()) {
    // Begin, Move and End run in this order so that a tap pressed and released within one step
    // still gets its full sequence.
    if (pointer.pressed) Begin(pointer);
    auto press = std::find_if(presses_.begin(), presses_.end(), [&](auto& p) { return p.pointerId == pointer.id; });
    if (press == presses_.end()) continue;
    if (!(pointer.position == press->last)) Move(*press, pointer);
    if (pointer.released) End(*press, &pointer);
  }
  // Presses whose finger the input no longer knows (focus lost between steps) end where they are.
  for (auto& press : presses_)
    if (!input.FindPointer(press.pointerId)) End(press, nullptr);
  // End only marks a press with id -1; erasing waits until here so the loops above do not lose
  // their place.
  std::erase_if(presses_, [](const Press& p) { return p.pointerId < 0; });
}

void Canvas::Begin(const Pointer& pointer) {
  // A leftover press with the same id is ended as unfinished, so one pointer never owns two.
  for (auto& old : presses_)
    if (old.pointerId == pointer.id) End(old, nullptr);
  std::erase_if(presses_, [](const Press& p) { return p.pointerId < 0; });
  Press press;
  press.pointerId = pointer.id;
  press.pressPosition = press.last = pointer.pressPosition;
  Graphic* hit = Raycast(pointer.pressPosition);
  // Press and drag handlers are sought separately: a button inside a scrolling list can take the
  // press while the list waits for a drag.
  press.handler = HandlerAbove<PointerHandler>(hit, press.owner);
  press.drag = HandlerAbove<DragHandler>(hit, press.dragOwner);
  presses_.push_back(press);
  if (press.handler) press.handler->OnPointerDown(EventFor(press, pointer.pressPosition, {}));
}

void Canvas::Move(Press& press, const Pointer& pointer) {
  Vec2 delta = pointer.position - press.last;
  press.last = pointer.position;
  if (press.handler && !Live(press.owner)) press.handler = nullptr;
  if (press.drag && !Live(press.dragOwner)) press.drag = nullptr;
  // Distance is measured from where the press began, not from the last move, so a slow drag still
  // crosses the threshold.
  if (!press.dragging && press.drag && (pointer.position - press.pressPosition).Length() > kDragThreshold) {
    press.dragging = true;
    if (press.handler && press.owner != press.dragOwner) {  // the drag takes the finger: no click now
      press.handler->OnPointerUp(EventFor(press, pointer.position, delta));
      press.handler = nullptr;
    }
    // The OnPointerUp above may have hidden the drag's owner, so it is checked again.
    if (Live(press.dragOwner)) press.drag->OnBeginDrag(EventFor(press, pointer.position, {}));
  }
  if (press.handler && Live(press.owner)) press.handler->OnPointerMove(EventFor(press, pointer.position, delta));
  if (press.dragging && press.drag && Live(press.dragOwner))
    press.drag->OnDrag(EventFor(press, pointer.position, delta));
}

void Canvas::End(Press& press, const Pointer* pointer) {
  Vec2 at = pointer ? pointer->position : press.last;
  PointerEvent event = EventFor(press, at, at - press.last);
  if (!pointer || pointer->cancelled) event.inside = false;  // a press the finger did not finish clicks nothing
  press.pointerId = -1;                                      // forgotten once the handlers below have run
  if (press.handler && Live(press.owner)) {
    press.handler->OnPointerUp(event);
    // The click follows the release, and is dropped if OnPointerUp hid or destroyed the widget.
    if (event.inside && Live(press.owner)) press.handler->OnPointerClick(event);
  }
  if (press.dragging && press.drag && Live(press.dragOwner)) press.drag->OnEndDrag(event);
}

}  // namespace engine
