#pragma once
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "fight/fighter/hero_animator.h"

namespace engine {
class SkeletonAnimation;
}

namespace skyrend {

/// The fighter's figure as the skeleton runtime draws it: it plays what the driver asks and reports each
/// animation's start, completion and events back to the driver.
class SkeletonFigureView final : public SkeletonView {
 public:
  SkeletonFigureView(engine::SkeletonAnimation& figure, HeroAnimator& driver);

  std::string_view CurrentAnimation(int track) const override;
  void SetAnimation(int track, std::string_view name, bool loop) override;
  void ClearTracks() override;
  void SetRig(const std::string& rig, const std::string& skin) override;
  void SetTimeScale(float scale) override;
  /// Listens to the figure's present animations; a new rig brings new ones.
  void Listen();

 private:
  engine::SkeletonAnimation& figure_;
  HeroAnimator& driver_;
  std::string rig_;
  float timeScale_ = 1;
  std::vector<engine::Connection> listening_;
};

}  // namespace skyrend
