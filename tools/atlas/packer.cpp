/*
 * Packs sprites in rounds, each of which fills one page. A round tries growing squares for the
 * sprites still unplaced, trims the result to the area used and copies the pixels in; the
 * leftovers go to the next round. Sprites travel as indexes into the caller's list, so placements
 * come out in input order whatever order the packer chose.
 */
#include "packer.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace atlas {
namespace {

struct Page {
  int width = 0;
  int height = 0;
  std::vector<std::size_t> sprites;  // indexes into the input
  std::vector<Placement> spots;
};

/// Tries to place the given sprites in one side x side square; returns the ones that fit.
Page TryPage(const std::vector<SpriteInput>& sprites, const std::vector<std::size_t>& which, int side) {
  std::vector<stbrp_rect> rects(which.size());
  for (std::size_t i = 0; i < which.size(); ++i) {
    const Image& image = sprites[which[i]].image;
    // The id is a position in which, not in sprites, and is translated back below. Padding counts
    // on both sides, so a 100 pixel wide sprite reserves 104.
    rects[i] = {int(i), image.width + 2 * kPadding, image.height + 2 * kPadding, 0, 0, 0};
  }
  std::vector<stbrp_node> nodes(side);
  stbrp_context context;
  stbrp_init_target(&context, side, side, nodes.data(), int(nodes.size()));
  stbrp_setup_heuristic(&context, STBRP_HEURISTIC_Skyline_BF_sortHeight);
  stbrp_pack_rects(&context, rects.data(), int(rects.size()));
  Page page;
  for (const stbrp_rect& rect : rects) {
    if (!rect.was_packed) continue;
    page.sprites.push_back(which[rect.id]);
    // The spot skips the padding: a rectangle at 0, 0 puts its sprite at 2, 2. Pack fills in the
    // real page index.
    page.spots.push_back({0, rect.x + kPadding, rect.y + kPadding});
    page.width = std::max(page.width, rect.x + rect.w);
    page.height = std::max(page.height, rect.y + rect.h);
  }
  return page;
}

/// The smallest square that takes every remaining sprite, or a full page of as many as fit.
Page NextPage(const std::vector<SpriteInput>& sprites, const std::vector<std::size_t>& remaining) {
  // Sides from 128 to 2048 count only if everything fits; the last try at 4096 may leave sprites
  // over.
  for (int side = 128; side < kMaxPage; side *= 2) {
    Page page = TryPage(sprites, remaining, side);
    if (page.sprites.size() == remaining.size()) return page;
  }
  return TryPage(sprites, remaining, kMaxPage);
}

void CheckFits(const SpriteInput& sprite) {
  if (std::max(sprite.image.width, sprite.image.height) + 2 * kPadding > kMaxPage)
    throw std::runtime_error(sprite.source + ": error: sprite \"" + sprite.name + "\" is larger than an atlas page");
}

}  // namespace

Packing Pack(const std::vector<SpriteInput>& sprites) {
  // Refusing oversized sprites first lets every round place at least one, without which the loop
  // below would not end. The limit is 4092 pixels a side, which padding brings to 4096.
  std::for_each(sprites.begin(), sprites.end(), CheckFits);
  std::vector<std::size_t> remaining(sprites.size());
  std::iota(remaining.begin(), remaining.end(), 0);
  Packing packing;
  packing.placements.resize(sprites.size());
  while (!remaining.empty()) {
    Page page = NextPage(sprites, remaining);
    Image& pixels = packing.pages.emplace_back(page.width, page.height);
    for (std::size_t i = 0; i < page.sprites.size(); ++i) {
      Placement spot = page.spots[i];
      spot.page = int(packing.pages.size() - 1);
      packing.placements[page.sprites[i]] = spot;
      BlitExtruded(sprites[page.sprites[i]].image, pixels, spot.x, spot.y, kPadding);
    }
    std::erase_if(remaining, [&](std::size_t i) {
      return std::find(page.sprites.begin(), page.sprites.end(), i) != page.sprites.end();
    });
  }
  return packing;
}

}  // namespace atlas
