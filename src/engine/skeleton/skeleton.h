#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/skeleton_data.h"

namespace engine {

/// What a slot shows right now.
struct SlotPose {
  Color color;
  const std::string* attachmentName = nullptr;  // none: the slot is empty
  int attachment = -1;                          // in the rig's attachments, through the skin; -1 when none fits
};

/// One figure's pose of a rig: each bone's local and world transform, each slot's attachment and colour, the draw
/// order, and the skin that picks the pictures.
class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

  /// Switches skins; false (and no change) for an unknown one. Slots the skin leaves out fall back to "default".
  bool SetSkin(std::string_view name);
  const std::string& skinName() const { return skin_->name; }

  /// Every bone, slot and the draw order back at rest.
  void SetToSetupPose();
  void SetAttachment(int slot, const std::string* name);
  /// Composes the bones' world transforms; `root` places the rig in the world.
  void UpdateWorldTransform(const Affine& root);

  std::vector<BonePose>& bones() { return bones_; }
  const std::vector<BonePose>& bones() const { return bones_; }
  const Affine& BoneWorld(int bone) const { return world_[static_cast<size_t>(bone)]; }
  std::vector<SlotPose>& slots() { return slots_; }
  const std::vector<SlotPose>& slots() const { return slots_; }
  std::vector<int>& drawOrder() { return drawOrder_; }
  const std::vector<int>& drawOrder() const { return drawOrder_; }

 private:
  int Resolve(int slot, const std::string& name) const;

  std::shared_ptr<const SkeletonData> data_;
  const SkinData* skin_;
  std::vector<BonePose> bones_;
  std::vector<Affine> world_;
  std::vector<SlotPose> slots_;
  std::vector<int> drawOrder_;
};

}  // namespace engine
