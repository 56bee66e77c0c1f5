/*
 * Turns a hero and a form into a rig, a skin and an idle loop, and plays them on one skeleton
 * figure. The other shows only choose a form and end in OnShowRank. There the rig has to be loaded
 * first, because both the skin and the idle are looked up in whatever rig the figure holds. With
 * isPlayAnimSkill set, a timer then cuts into the loop with randomly picked skill animations.
 */
#include "ui/heroes/hero_ui_manager.h"

#include "core/catalogue/config_hero_data.h"
#include "core/foundation/foundation.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace skyrend {

namespace {

const CharacterInfo* HeroOf(int idHero) {
  return Foundation::Exists() ? Foundation::I().heroes().Hero(idHero) : nullptr;
}

}  // namespace

void HeroUIManager::Awake() {
  if (!heroUI) heroUI = node().Get<engine::SkeletonGraphic>();
  if (!heroUI) heroUI = &node().Add<engine::SkeletonGraphic>();
}

// An unknown hero goes on with form 0, and OnShowRank then returns before touching the figure.
void HeroUIManager::OnShow(int idHero) {
  const CharacterInfo* hero = HeroOf(idHero);
  OnShowRank(idHero, hero ? hero->heroDataRecord.getRank_Upped() : 0);
}

void HeroUIManager::OnShowNextRank(int idHero) {
  const CharacterInfo* hero = HeroOf(idHero);
  if (!hero) return;
  const HeroDataRecord& record = hero->heroDataRecord;
  // Capped at the highest form: a hero at 2 of 4 shows 3, one at 4 of 4 shows 4 again.
  OnShowRank(idHero, std::min(record.getRank_Upped() + 1, record.MaxRank_CanUp));
}

void HeroUIManager::OnShowRankMax(int idHero) {
  const CharacterInfo* hero = HeroOf(idHero);
  if (hero) OnShowRank(idHero, hero->heroDataRecord.MaxRank_CanUp);
}

void HeroUIManager::OnShowRank(int idHero, int form) {
  const CharacterInfo* hero = HeroOf(idHero);
  if (!heroUI || !hero) return;
  engine::SkeletonGraphic& figure = *heroUI;
  // Every hero stands on the one rig: it is loaded once and only the skin changes from hero to hero.
  if (figure.rigName() != hero->skeletonAsset && !figure.SetRig(hero->skeletonAsset)) return;
  // Reset before the new skin and loop go on, since parts the new idle does not key would keep the
  // last animation's pose.
  figure.skeleton().SetToSetupPose();
  shownSkin_ = SkinOf(idHero, form);
  figure.skeleton().SetSkin(shownSkin_);
  shownHero_ = idHero;
  idle_ = IdleOf(idHero);
  // Drops a flourish still playing and the idle queued behind it, which may belong to the hero
  // shown before.
  figure.state().ClearTracks();
  figure.SetAnimation(0, idle_, true);
  if (!isPlayAnimSkill) return;
  animSkills = SkillAnimations(figure.skeleton().data());
  StartRoutine(SkillTimer(engine().random().Range(3, 12)));
}

/// The form's own skin; a form not yet painted shows the nearest painted form of the same hero.
std::string HeroUIManager::SkinOf(int idHero, int form) const {
  std::vector<std::string> names;
  if (isGamePlayAsset) {
    if (const CharacterInfo* hero = HeroOf(idHero)) names = hero->heroDataRecord.skin_name;
  } else if (idHero >= 0 && idHero < static_cast<int>(skins.size())) {
    names = skins[static_cast<size_t>(idHero)].skinsHero;
  }
  const engine::SkeletonData& rig = heroUI->skeleton().data();
  const int count = static_cast<int>(names.size());
  // Searches outwards from the wanted form, the lower neighbour first: with 4 forms and form 2
  // wanted it tries 2, 1, 3, 0. Indices outside the list are skipped, and an empty list falls
  // through to the default skin.
  for (int step = 0; step < count; ++step)
    for (int f : {form - step, form + step})
      if (f >= 0 && f < count && rig.FindSkin(names[static_cast<size_t>(f)])) return names[static_cast<size_t>(f)];
  engine::LogInfo("HeroUIManager: hero {} has no painted form", idHero);
  return "default";
}

std::string HeroUIManager::IdleOf(int idHero) const {
  if (heroUI->skeleton().data().FindAnimation(animHero)) return animHero;
  const CharacterInfo* hero = HeroOf(idHero);
  return hero ? hero->animIdle : animHero;
}

void HeroUIManager::RefreshAnim() {
  if (heroUI && heroUI->HasRig() && !idle_.empty()) heroUI->SetAnimation(0, idle_, true);
}

std::vector<std::string> HeroUIManager::SkillAnimations(const engine::SkeletonData& rig) {
  std::vector<std::string> found;
  for (const auto& animation : rig.animations)
    if (animation.name.find("ame") != std::string::npos || animation.name.find("mate") != std::string::npos)
      found.push_back(animation.name);
  return found;
}

// Each show starts a timer of its own, and each renews itself; only disabling the figure stops them all.
engine::Routine HeroUIManager::SkillTimer(int seconds) {
  ++pendingTimers_;
  co_await engine::Seconds(seconds);
  --pendingTimers_;
  // A rig without skill animations ends the chain here, since the timer is renewed only after a
  // flourish.
  if (animSkills.empty()) co_return;
  PlayAnimSkill();
  StartRoutine(SkillTimer(engine().random().Range(10, 30)));
}

void HeroUIManager::PlayAnimSkill() {
  if (!heroUI || !heroUI->HasRig() || animSkills.empty()) return;
  const auto pick = static_cast<size_t>(engine().random().Range(0, static_cast<int>(animSkills.size())));
  heroUI->SetAnimation(0, animSkills[pick], false);
  // Queued behind the one-shot on the same track, so the figure falls back into its loop by
  // itself.
  heroUI->AddAnimation(0, idle_, true);
}

void HeroUIManager::OnDisable() {
  // A stopped routine never reaches the line that lowers the counter, so the counter is zeroed by
  // hand.
  StopAllRoutines();
  pendingTimers_ = 0;
}

}  // namespace skyrend
