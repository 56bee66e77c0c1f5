#pragma once
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class Resources;

/// What a renderer draws with: the camera that maps world units onto the canvas, the assets, and the frame's list.
struct WorldView {
  const Camera& camera;
  Resources& resources;
  DrawList& list;
  /// A corner in the world to its place on the canvas.
  Vec2 ToCanvas(Vec2 world) const;
  /// Two triangles through four world corners: top-left, top-right, bottom-right, bottom-left of the picture.
  void Quad(TextureId texture, Blend blend, const Vec2 (&world)[4], Rect uv, Color color) const;
};

/// Anything that draws itself into the world. The world renderer draws them back to front by sorting layer, then by
/// order in the layer, then in the order of the scene tree.
class Renderer : public Component {
 public:
  Renderer();
  int sortingOrder = 0;
  void SetSortingLayer(std::string_view name);
  int sortingLayer() const { return sortingLayer_; }
  const std::string& sortingLayerName() const;

  virtual void Draw(const WorldView& view) = 0;

 private:
  int sortingLayer_;
};

}  // namespace engine
