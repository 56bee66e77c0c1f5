#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_pictures.h"
#include "engine/world/renderer.h"

namespace engine {

/// How an after-image trail looks: a copy of the pose every `interval` seconds, each fading out over `lifetime`.
struct AfterImageStyle {
  float interval = 0.05f;
  float lifetime = 0.25f;
  Color tint{1, 1, 1, 0.6f};
  Blend blend = Blend::Additive;
};

/// A figure of a rig in the world, placed by its node: it plays its tracks each step, poses the bones, and draws
/// every slot's picture with its bone's world transform, back to front. It can leave a trail of fading copies of
/// itself behind (the after-image of a dash). The atlases of its pictures must stay loaded while it is shown.
class SkeletonAnimation : public Renderer {
 public:
  /// Shows the rig rigs/NAME.json, at rest; false (and nothing shown) when it cannot be loaded.
  bool SetRig(const std::string& name);
  void SetData(std::shared_ptr<const SkeletonData> data);
  bool HasRig() const { return skeleton_ != nullptr; }
  /// Valid once a rig is set; a new rig makes a new skeleton and state.
  Skeleton& skeleton() { return *skeleton_; }
  AnimationState& state() { return *state_; }

  TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
  TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay = 0);

  /// Tints the whole figure; its alpha fades it.
  Color color;
  /// Plays on real time, also while the game is paused.
  bool unscaledTime = false;
  /// Rigs are drawn in design units, like sprites: this many make one world unit.
  float pixelsPerUnit = 100;

  void SetAfterImage(bool on);
  void SetAfterImage(bool on, const AfterImageStyle& style);
  bool afterImage() const { return afterImage_; }

  void Draw(const WorldView& view) override;
  /// Poses the bones for the present moment and places the rig at its node (done each step; call it after
  /// changing the pose by hand).
  void Refresh();

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  struct Ghost {
    std::vector<PlacedPicture> quads;  // in the world, where the figure was
    float age = 0;
    bool live = false;
  };
  float StepSeconds() const;
  void UpdateGhosts(float seconds);
  void CaptureGhost();
  void DrawGhosts(const WorldView& view) const;

  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
  std::unique_ptr<AnimationState> replacedState_;  // a listener of the old state may have set the new rig
  SkeletonPictures pictures_;
  bool afterImage_ = false;
  AfterImageStyle style_;
  std::vector<Ghost> ghosts_;  // a ring: the oldest at nextGhost_
  size_t nextGhost_ = 0;
  float sinceGhost_ = 0;
};

}  // namespace engine
