/*
 * Gives graphics their rectangle, their final colour and a way to put a textured quad into the
 * draw list.
 */
#include "engine/canvas/graphic.h"

#include "engine/scene/node.h"

namespace engine {

// Called for its side effect: a node without a RectTransform gets one here.
void Graphic::Awake() { rectTransform(); }

// Looked up on first use and then cached, so it also works when called before Awake.
RectTransform& Graphic::rectTransform() const {
  if (!rectTransform_) {
    rectTransform_ = node().Get<RectTransform>();
    if (!rectTransform_) rectTransform_ = &node().Add<RectTransform>();
  }
  return *rectTransform_;
}

Color Graphic::Shade(const CanvasDraw& draw, Color base) const {
  Color c = base * tint;
  c.a *= draw.alpha;
  return c;
}

// Transforms the four corners one by one, clockwise from the top left with y down, so a rotated
// node gives a rotated quad.
void Graphic::Quad(CanvasDraw& draw, TextureId texture, Rect local, Rect uv, Color shaded, Blend blend) const {
  const Affine& m = rectTransform().worldMatrix();
  const Vec2 corners[4] = {m.Apply({local.x, local.y}), m.Apply({local.x + local.w, local.y}),
                           m.Apply({local.x + local.w, local.y + local.h}), m.Apply({local.x, local.y + local.h})};
  draw.list.AddQuad(texture, blend, corners, uv, shaded);
}

}  // namespace engine
