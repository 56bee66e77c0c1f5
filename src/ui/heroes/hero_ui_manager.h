#pragma once
#include <string>
#include <vector>

#include "engine/canvas/skeleton_graphic.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace skyrend {

/// A hero standing on a menu screen: the hero's rig in the skin of one of its forms, breathing its idle loop and,
/// when asked, now and then showing off a beam or an ultimate. Every screen that shows a hero whole uses one.
class HeroUIManager final : public engine::Component {
 public:
  /// The skin of each form of one hero, for figures that do not take the fight's own skins.
  struct Skin {
    std::vector<std::string> skinsHero;
  };

  bool isPlayAnimSkill = false;
  /// Takes the skins the fight uses (the catalogue's); otherwise those of `skins`.
  bool isGamePlayAsset = true;
  std::vector<Skin> skins;
  engine::Ref<engine::SkeletonGraphic> heroUI;
  /// The idle loop; a rig without it plays the hero's own fighting idle.
  std::string animHero = "animation";
  std::vector<std::string> animSkills;

  /// The hero in its current form.
  void OnShow(int idHero);
  void OnShowRank(int idHero, int form);
  void OnShowNextRank(int idHero);
  void OnShowRankMax(int idHero);
  /// Starts the idle loop again from its beginning, so that figures shown together do not move in step.
  void RefreshAnim();
  /// The hero shown last; -1 before the first show.
  int shownHero() const { return shownHero_; }
  const std::string& shownSkin() const { return shownSkin_; }
  /// Skill flourishes waiting to play.
  int pendingSkillTimers() const { return pendingTimers_; }

  /// The skill animations of a rig: those whose name holds "ame" (beams) or "mate" (ultimates).
  static std::vector<std::string> SkillAnimations(const engine::SkeletonData& rig);

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  std::string SkinOf(int idHero, int form) const;
  std::string IdleOf(int idHero) const;
  void PlayAnimSkill();
  engine::Routine SkillTimer(int seconds);

  int shownHero_ = -1;
  std::string shownSkin_, idle_;
  int pendingTimers_ = 0;
};

}  // namespace skyrend
