#pragma once
#include <array>
#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/skeleton_graphic.h"
#include "engine/canvas/text.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/tweens.h"
#include "ui/heroes/hero_ui_manager.h"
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
  std::array<engine::Ref<HeroUIManager>, 3> heroFigures;
  std::array<engine::Ref<engine::SkeletonGraphic>, 3> foeFigures;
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
  void BuildOnce();
  void ShowHero(int slot, int id);
  void ShowFoe(int slot, int id);
  /// A member stands as a figure when the rig has a painting of it, and as a portrait card otherwise.
  void ShowMember(const std::string& side, int slot, bool asFigure);
  void PlayEntrance();
  void PlayBossEntrance();

  engine::RoutineId intro_{};
  std::vector<engine::Tween> tweens_;
  bool entered_ = false;
  bool built_ = false;
};

}  // namespace skyrend
