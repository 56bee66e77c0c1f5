#pragma once
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton.h"

namespace engine {

class Resources;

/// A slot's picture placed in the skeleton's space: four corners in the draw list's order (top-left, top-right,
/// bottom-right, bottom-left of the picture), its part of the page, and its colour.
struct PlacedPicture {
  TextureId texture = 0;
  Blend blend = Blend::Normal;
  Vec2 corners[4];
  Rect uv;
  Color color;
};

/// Places a posed skeleton's pictures, each on its bone's world transform. Whatever draws a skeleton uses one: the
/// figures of the world, and any canvas widget that shows one (which places the rig y-up in its own space). The
/// pictures are looked up once each, so their atlases must stay loaded while it is used.
class SkeletonPictures {
 public:
  /// Forgets the pictures of the rig before.
  void Reset(const SkeletonData& data);
  /// False for an empty slot or a missing picture.
  bool Place(const Skeleton& skeleton, int slot, Resources& resources, Color tint, PlacedPicture& out);

 private:
  const Sprite* SpriteOf(const SkeletonData& data, int attachment, Resources& resources);
  std::vector<const Sprite*> sprites_;  // per attachment of the rig
  std::vector<bool> looked_;
};

}  // namespace engine
