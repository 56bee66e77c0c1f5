/*
 * Holds one figure's pose over rig data it shares. Local poses, slots and draw order can be
 * changed freely, but world transforms follow only when UpdateWorldTransform runs.
 */
#include "engine/skeleton/skeleton.h"

namespace engine {

// The data must be non-null with at least one skin. The other members read `data_`, which is
// declared first and so is ready before them.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)),
      skin_(&data_->skins.front()),
      bones_(data_->bones.size()),
      world_(data_->bones.size()),
      slots_(data_->slots.size()) {
  SetToSetupPose();
}

bool Skeleton::SetSkin(std::string_view name) {
  const SkinData* skin = data_->FindSkin(name);
  if (!skin) return false;
  skin_ = skin;
  for (size_t i = 0; i < slots_.size(); ++i) {
    const std::string* shown = slots_[i].attachmentName;
    slots_[i] = {slots_[i].color};  // forgets the old skin's pick, so the look-up runs again
    SetAttachment(static_cast<int>(i), shown);
  }
  return true;
}

void Skeleton::SetToSetupPose() {
  for (size_t i = 0; i < bones_.size(); ++i) bones_[i] = data_->bones[i].rest;
  drawOrder_.resize(slots_.size());
  for (size_t i = 0; i < slots_.size(); ++i) {
    const auto& rest = data_->slots[i];
    slots_[i].color = rest.color;
    SetAttachment(static_cast<int>(i), rest.attachment ? &*rest.attachment : nullptr);
    drawOrder_[i] = static_cast<int>(i);
  }
}

// Keeps the pointer, not a copy, so the string must outlive its use here. Pointers are compared,
// not text, and a name that found nothing is looked up again.
void Skeleton::SetAttachment(int slot, const std::string* name) {
  SlotPose& pose = slots_[static_cast<size_t>(slot)];
  if (pose.attachmentName == name && (name == nullptr || pose.attachment >= 0)) return;
  pose.attachmentName = name;
  pose.attachment = name ? Resolve(slot, *name) : -1;
}

int Skeleton::Resolve(int slot, const std::string& name) const {
  // The chosen skin goes first, then the rig's first skin as fallback.
  for (const SkinData* skin : {skin_, &data_->skins.front()}) {
    auto& attachments = skin->slots[static_cast<size_t>(slot)];
    if (auto it = attachments.find(name); it != attachments.end()) return it->second;
  }
  return -1;
}

void Skeleton::UpdateWorldTransform(const Affine& root) {
  for (size_t i = 0; i < bones_.size(); ++i) {
    const BonePose& p = bones_[i];
    int parent = data_->bones[i].parent;
    // Parents must come before their children in the list, or a child would compose with its
    // parent's previous transform.
    const Affine& above = parent < 0 ? root : world_[static_cast<size_t>(parent)];
    world_[i] = above * Affine::Make(p.position, p.rotation, p.scale);
  }
}

}  // namespace engine
