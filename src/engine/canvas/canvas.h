#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/engine.h"

namespace engine {

class FontLibrary;

/// A component that places its node's children, run by the canvas once the node's own rectangle is known and before
/// the children's are (layout groups, lists).
class LayoutController {
 public:
  virtual ~LayoutController() = default;
  /// Before the node's own rectangle is resolved: a controller that sizes its node to its children does it here.
  virtual void FitSize(RectTransform&) {}
  virtual void Arrange(RectTransform& self) = 0;
};

/// The interface layer: every root node of the loaded and persistent scenes that has a RectTransform is a canvas
/// filling the window. The design size is 1280x720; the canvas keeps one side of it and grows the other to the
/// window's shape, so that anything from 4:3 to 21:9 is filled. Each step it takes the pointers before the components
/// run, and resolves every rectangle after they have; it draws in hierarchy order, over the world, so it is added to
/// the engine after the world renderer.
class Canvas final : public System {
 public:
  static constexpr Vec2 kDesignSize{1280, 720};
  static constexpr float kDragThreshold = 10;  // design units a finger moves before a press becomes a drag

  explicit Canvas(Engine& engine);
  ~Canvas() override;

  /// The canvas size for a window of that many pixels.
  static Vec2 SizeFor(Vec2 pixels);
  /// A root node that fills the canvas.
  static Node& CreateRoot(Scene& scene, std::string name, int sortingOrder = 0);

  Vec2 size() const { return size_; }
  float pixelsPerUnit() const { return designToPixel_.a; }
  const Affine& designToPixel() const { return designToPixel_; }
  Engine& engine() const { return engine_; }
  FontLibrary& fonts() { return *fonts_; }

  /// Matches the window and resolves every rectangle now. Steps do this themselves; tests and tools may call it.
  void Refresh();
  /// The topmost graphic that takes the pointer at a canvas point, or null.
  Graphic* Raycast(Vec2 point);
  /// Whether a press at that point would go to this node or something inside it: it is not covered.
  bool Reaches(const Node& node, Vec2 point);
  /// Every node drawn, in drawing order (hidden and faded-out subtrees left out).
  void ForEachVisible(const std::function<void(Node&)>& visit);

  Signal<> OnResized;

  void EarlyStep(Engine&) override;
  void LateStep(Engine&) override;
  void Draw(Engine&, DrawList& list) override;

 private:
  struct Press {
    int pointerId = 0;
    Ref<Component> owner;  // the component behind `handler`; checked before each call
    PointerHandler* handler = nullptr;
    Ref<Component> dragOwner;
    DragHandler* drag = nullptr;
    bool dragging = false;
    Vec2 pressPosition, last;
  };
  void MatchWindow();
  void CollectRoots();
  void LayOut(Node& node, const Rect& parentRect, const Affine& parentWorld);
  void DrawNode(Node& node, CanvasDraw& draw);
  void RaycastNode(Node& node, Vec2 point, bool blocked, Graphic*& hit);
  void VisitNode(Node& node, const std::function<void(Node&)>& visit);
  void HandlePointers(const Input& input);
  void Begin(const Pointer& pointer);
  void Move(Press& press, const Pointer& pointer);
  void End(Press& press, const Pointer* pointer);
  PointerEvent EventFor(const Press& press, Vec2 position, Vec2 delta);

  Engine& engine_;
  std::unique_ptr<FontLibrary> fonts_;
  Vec2 pixels_;
  Vec2 size_ = kDesignSize;
  Affine designToPixel_;
  std::vector<Node*> roots_;
  std::vector<Press> presses_;
};

/// The canvas of the running engine; the engine gets one the first time anyone asks.
Canvas& CanvasOf(Engine& engine);

}  // namespace engine
