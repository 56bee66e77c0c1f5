#pragma once
#include <array>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/tweens.h"
#include "ui/views/view.h"

namespace skyrend {

/// The short versus screen between the match set-up and the battle: the player's team on the left, the opponents
/// on the right, the "VS" slam and, before a boss, the boss's entrance. It leaves for the battle by itself 3.5 s
/// after it has walked in, and offers no way back.
class PrepareFightView final : public View {
 public:
  static constexpr float kFirstWait = 0.5f, kIntroWait = 3.0f;

  bool isBoss = false;
  std::array<engine::Ref<engine::Image>, 3> heroUI, p2Image;
  std::array<engine::Ref<engine::Text>, 3> heroNames, foeNames;
  engine::Ref<engine::Node> bossSkeleton, objVS, tfP1, tfP2;

  void Bind() override;
  void Setup(const ViewParams* params) override;
  bool PreWalkIn() override;
  void WalkedIn() override;
  void WalkedOut() override;
  void EnterBattle();
  /// Whether the battle's load has been asked for since the screen last walked in.
  bool entered() const { return entered_; }

 private:
  engine::Routine Intro();
  void ShowSide(std::array<engine::Ref<engine::Image>, 3>& portraits, std::array<engine::Ref<engine::Text>, 3>& names,
                const std::array<int, 3>& ids, bool heroes);
  void PlayEntrance();
  void PlayBossEntrance();

  engine::RoutineId intro_{};
  std::vector<engine::Tween> tweens_;
  bool entered_ = false;
};

}  // namespace skyrend
