#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/canvas/graphic.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_pictures.h"

namespace engine {

/// A rig's figure on the canvas, for screens that show a hero standing: the rig stands y up on the bottom centre of
/// the node's rectangle, `scale` design units to a rig unit, and plays its tracks on real time, so a paused game
/// still breathes behind its menus. It takes no taps: what lies under it stays pressable.
class SkeletonGraphic final : public Graphic {
 public:
  SkeletonGraphic() { raycastTarget = false; }

  /// Shows the rig rigs/NAME.json at rest; false (and nothing shown) when it cannot be loaded.
  bool SetRig(const std::string& name);
  void SetData(std::shared_ptr<const SkeletonData> data);
  bool HasRig() const { return skeleton_ != nullptr; }
  /// The rig shown, empty when none.
  const std::string& rigName() const { return rigName_; }
  /// Valid once a rig is set.
  Skeleton& skeleton() { return *skeleton_; }
  AnimationState& state() { return *state_; }

  TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
  TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay = 0);

  float scale = 1;
  /// Faces left instead of right.
  bool flipX = false;

  void Draw(CanvasDraw& draw) override;

 protected:
  void Update() override;

 private:
  std::string rigName_;
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
  std::unique_ptr<AnimationState> replacedState_;  // a listener of the old state may have set the new rig
  SkeletonPictures pictures_;
};

}  // namespace engine
