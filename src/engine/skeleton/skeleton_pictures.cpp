/*
 * Turns a posed skeleton's slots into textured quads, one slot per call. The sprite for an
 * attachment comes from a cache indexed like the rig's attachment list, so Reset has to run
 * whenever another rig is shown, or indices would pick the old rig's sprites.
 */
#include "engine/skeleton/skeleton_pictures.h"

#include "engine/resources/resources.h"

namespace engine {

void SkeletonPictures::Reset(const SkeletonData& data) {
  sprites_.assign(data.attachments.size(), nullptr);
  looked_.assign(data.attachments.size(), false);
}

const Sprite* SkeletonPictures::SpriteOf(const SkeletonData& data, int attachment, Resources& resources) {
  auto i = static_cast<size_t>(attachment);
  if (i >= sprites_.size()) Reset(data);
  // A failed look-up is remembered too: the null stays until the next Reset.
  if (!looked_[i]) {  // the look-up builds strings: once per picture, not once per frame
    looked_[i] = true;
    sprites_[i] = resources.GetSprite(data.attachments[i].sprite);
  }
  return sprites_[i];
}

bool SkeletonPictures::Place(const Skeleton& skeleton, int slot, Resources& resources, Color tint, PlacedPicture& out) {
  const SlotPose& pose = skeleton.slots()[static_cast<size_t>(slot)];
  if (pose.attachment < 0) return false;
  const SkeletonData& data = skeleton.data();
  const Sprite* sprite = SpriteOf(data, pose.attachment, resources);
  if (!sprite) return false;
  const BonePose& offset = data.attachments[static_cast<size_t>(pose.attachment)].offset;
  const SlotData& slotData = data.slots[static_cast<size_t>(slot)];
  // The offset applies first, within the bone's space, and the bone's world transform after it.
  Affine m = skeleton.BoneWorld(slotData.bone) * Affine::Make(offset.position, offset.rotation, offset.scale);
  // The pivot is a fraction counted from the top-left: size 40x20 with pivot (0.5, 0.25) gives
  // left -20, right 20, top 5, bottom -15.
  float left = -sprite->pivot.x * sprite->size.x, right = left + sprite->size.x;
  float top = sprite->pivot.y * sprite->size.y, bottom = top - sprite->size.y;  // the rig is y-up
  out = {sprite->texture,
         slotData.blend,
         {m.Apply({left, top}), m.Apply({right, top}), m.Apply({right, bottom}), m.Apply({left, bottom})},
         sprite->uv,
         tint * pose.color};
  return true;
}

}  // namespace engine
