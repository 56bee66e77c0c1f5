#pragma once
#include "engine/canvas/rect_transform.h"
#include "engine/render/draw_list.h"

namespace engine {

class Canvas;
class Resources;

/// What a graphic needs while the canvas walks the tree into the frame.
struct CanvasDraw {
  DrawList& list;
  Resources& resources;
  float alpha = 1;          // the fade of the groups above
  float pixelsPerUnit = 1;  // pixels of the window per design unit
};

/// Something the canvas draws in its node's rectangle and hits with the pointer. `color` is the authored colour;
/// `tint` is laid over it by the widget that owns it (pressed and disabled looks), so the two never fight.
class Graphic : public Component {
 public:
  Color color;
  Color tint;
  bool raycastTarget = true;

  RectTransform& rectTransform() const;
  /// After the rectangle is resolved, before anyone draws: text lays itself out here.
  virtual void Prepare(Canvas&) {}
  virtual void Draw(CanvasDraw& draw) = 0;

 protected:
  void Awake() override;
  /// The colour to draw with: authored, tinted and faded.
  Color Shade(const CanvasDraw& draw, Color base) const;
  void Quad(CanvasDraw& draw, TextureId texture, Rect local, Rect uv, Color shaded, Blend blend = Blend::Normal) const;

 private:
  mutable RectTransform* rectTransform_ = nullptr;
};

}  // namespace engine
