#pragma once
#include <array>
#include <string>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

/// A picture in an atlas page: where it is, how big it is in design units, its pivot, and the insets that stay
/// unstretched when it is drawn nine-sliced.
struct Sprite {
  std::string name;  // "group/name"
  TextureId texture = 0;
  TextureId greyTexture = 0;      // the same page, desaturated, for locked things; 0 until asked for
  Rect uv;                        // 0-1 in the page
  Vec2 size;                      // design units
  Vec2 pivot{0.5f, 0.5f};         // 0-1 from the top left
  std::array<float, 4> border{};  // left, top, right, bottom, in design units
  bool sliced() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
};

}  // namespace engine
