/*
 * Passes world quads through the camera into the frame's draw list, and stores each renderer's
 * sorting layer as an index.
 */
#include "engine/world/renderer.h"

#include "engine/world/camera.h"
#include "engine/world/sorting_layers.h"

namespace engine {

Vec2 WorldView::ToCanvas(Vec2 world) const { return camera.WorldToCanvas(world); }

void WorldView::Quad(TextureId texture, Blend blend, const Vec2 (&world)[4], Rect uv, Color color) const {
  const Vec2 canvas[4] = {ToCanvas(world[0]), ToCanvas(world[1]), ToCanvas(world[2]), ToCanvas(world[3])};
  list.AddQuad(texture, blend, canvas, uv, color);
}

// The index is looked up once, here; redefining the layers later does not update it.
Renderer::Renderer() : sortingLayer_(SortingLayers::Default()) {}

void Renderer::SetSortingLayer(std::string_view name) { sortingLayer_ = SortingLayers::IdOf(name); }

const std::string& Renderer::sortingLayerName() const { return SortingLayers::NameOf(sortingLayer_); }

}  // namespace engine
