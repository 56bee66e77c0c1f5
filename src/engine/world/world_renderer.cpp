/*
 * Finds a camera, gives it the canvas size, then gathers the enabled renderers of the active and
 * persistent scenes into one list, sorts it and draws it. Fitting the camera happens both in the
 * early step and again at draw time, through the same function.
 */
#include "engine/world/world_renderer.h"

#include <algorithm>

#include "engine/world/camera.h"
#include "engine/world/renderer.h"

namespace engine {

namespace {

// Depth first, a node before its children. An inactive node hides its whole subtree, while a
// disabled camera only passes the search on to the children.
Camera* FirstCamera(const Node& node) {
  if (!node.activeSelf()) return nullptr;
  if (auto* camera = node.Get<Camera>(); camera && camera->enabled()) return camera;
  for (auto& child : node.children())
    if (Camera* found = FirstCamera(*child)) return found;
  return nullptr;
}

Camera* FirstCamera(const Scene* scene) {
  if (scene)
    for (auto& root : scene->roots())
      if (Camera* found = FirstCamera(*root)) return found;
  return nullptr;
}

}  // namespace

Vec2 WorldRenderer::CanvasSizeFor(Vec2 pixels) {
  constexpr Vec2 design{1280, 720};
  if (pixels.x <= 0 || pixels.y <= 0) return design;
  float aspect = pixels.x / pixels.y;
  // Comparing with 16:9 picks the side that grows, so neither side falls below the design size.
  return aspect >= design.x / design.y ? Vec2{design.y * aspect, design.y} : Vec2{design.x, design.x / aspect};
}

// The list's length before each push becomes the tree index, so it numbers renderers in the order
// visited, across both scenes.
void WorldRenderer::Collect(Node& node) {
  if (!node.activeSelf()) return;
  for (auto& component : node.components())
    if (auto* renderer = dynamic_cast<Renderer*>(component.get()); renderer && renderer->enabled())
      entries_.push_back(
          {renderer->sortingLayer(), renderer->sortingOrder, static_cast<uint32_t>(entries_.size()), renderer});
  for (auto& child : node.children()) Collect(*child);
}

Camera* WorldRenderer::FitCamera(Engine& engine) {
  Camera* camera = FirstCamera(engine.activeScene());
  // The persistent scene's camera serves only when the active scene offers none.
  if (!camera) camera = FirstCamera(&engine.persistentScene());
  if (!camera) return nullptr;
  canvasSize_ = fixedCanvas_.x > 0 ? fixedCanvas_ : CanvasSizeFor(engine.render().PixelSize());
  camera->canvasSize = canvasSize_;
  return camera;
}

void WorldRenderer::EarlyStep(Engine& engine) { FitCamera(engine); }

void WorldRenderer::Draw(Engine& engine, DrawList& list) {
  Camera* camera = FitCamera(engine);
  if (!camera) return;
  // Cleared only once a camera is found, so a frame without one leaves the previous order in
  // LastDrawOrder.
  entries_.clear();
  if (Scene* scene = engine.activeScene())
    for (auto& root : scene->roots()) Collect(*root);
  // Collected second, so persistent renderers draw over the active scene's when layer and order
  // are equal.
  for (auto& root : engine.persistentScene().roots()) Collect(*root);
  // The tree index breaks ties, so a plain sort keeps hierarchy order without the buffer a stable sort would take.
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.treeIndex < b.treeIndex;
  });
  WorldView view{*camera, engine.resources(), list};
  for (auto& entry : entries_) entry.renderer->Draw(view);
}

std::vector<const Renderer*> WorldRenderer::LastDrawOrder() const {
  std::vector<const Renderer*> order;
  for (auto& entry : entries_) order.push_back(entry.renderer);
  return order;
}

}  // namespace engine
