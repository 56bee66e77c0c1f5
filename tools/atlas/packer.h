#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "image.h"

namespace atlas {

/// One picture to place: its pixels and what the game needs to know to draw it.
struct SpriteInput {
  std::string name;
  std::string source;  // the art file it came from, for messages
  Image image;
  std::array<double, 2> size{};
  std::optional<std::array<double, 2>> pivot;
  std::optional<std::array<double, 4>> border;
};

/// Where a sprite landed: page index and its rectangle in that page's pixels, padding excluded.
struct Placement {
  int page = 0;
  int x = 0;
  int y = 0;
};

/// Pages of the atlas with every sprite blitted in, and one placement for each input, in input order.
struct Packing {
  std::vector<Image> pages;
  std::vector<Placement> placements;
};

// Large enough that a fighter's whole set of parts fits one page: a figure that switches pages part by part costs a
// draw call at every switch.
inline constexpr int kMaxPage = 4096;
inline constexpr int kPadding = 2;

/// Packs onto as few pages of at most kMaxPage square as it can, each page as small as its sprites allow.
/// Throws std::runtime_error naming a sprite that can never fit.
Packing Pack(const std::vector<SpriteInput>& sprites);

}  // namespace atlas
