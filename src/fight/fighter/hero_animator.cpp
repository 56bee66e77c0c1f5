/*
 * Plays a fighter's animations through a SkeletonView and maps their names to melee hits. Requests
 * go down through Play or PlayAny to track 0; the view calls back into the three On... handlers,
 * which end in Arm, where the attack box is switched and checked. Rig and skin are kept here, so
 * each can arrive at a different time and still be sent to the view together. Without a view, the
 * playing calls do nothing.
 */
#include "fight/fighter/hero_animator.h"

#include <array>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/deep_search.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_animation.h"
#include "fight/fighter/base_character.h"
#include "fight/fighter/skeleton_figure_view.h"
#include "fight/fighter/state_id.h"
#include "fight/hits/check_atk_collider.h"

namespace skyrend {
namespace {

// Names are matched whole, and the numbers do not line up: "Atk_Combo_0" selects ATK_COMBO_1,
// while "Atk_Combo_4", "Atk_Combo_5" and "Atk_Combo_7" share DASH_ATK. A renamed clip needs its
// entry changed here, or it falls to NONE.
constexpr std::array<std::pair<std::string_view, HitDataIndexName>, 11> kMeleeAnimations{{
    {"Atk_Combo_0", HitDataIndexName::ATK_COMBO_1},
    {"Atk_Combo_1", HitDataIndexName::ATK_COMBO_2},
    {"Atk_Combo_2", HitDataIndexName::ATK_COMBO_3},
    {"Atk_Combo_3", HitDataIndexName::ATK_COMBO_4},
    {"Atk_Combo_3-Truks", HitDataIndexName::ATK_COMBO_4},
    {"Atk_Strong_1", HitDataIndexName::SUPER_ATK_1},
    {"Atk_Strong_Dash", HitDataIndexName::SUPER_ATK_PUSH},
    {"Atk_Combo_4", HitDataIndexName::DASH_ATK},
    {"Atk_Combo_5", HitDataIndexName::DASH_ATK},
    {"Atk_Combo_7", HitDataIndexName::DASH_ATK},
    {"Counter_prepare", HitDataIndexName::COUNTER_ATK},
}};

constexpr std::array<std::string_view, 6> kSkillAnimations{"Skill_Ultimate_Whinz", "Skill_Kame_Whinz",
                                                           "Skill_Ultimate_Truks", "2Skill_Kame_Sasuke4567",
                                                           "Normal_Skill_Vezito",  "Normal_Skill_Vezito2"};

}  // namespace

std::vector<std::string> GetBoneNames(const engine::SkeletonData& dataAsset) {
  std::vector<std::string> names;
  for (const engine::BoneData& bone : dataAsset.bones) names.push_back(bone.name);
  return names;
}

HitDataIndexName HitRecordOfAnimation(std::string_view animation) {
  for (auto& [name, record] : kMeleeAnimations)
    if (name == animation) return record;
  return HitDataIndexName::NONE;
}

bool IgnoresHitEvent(std::string_view animation) {
  for (std::string_view name : kSkillAnimations)
    if (name == animation) return true;
  return false;
}

bool ArmsOnStart(std::string_view animation) {
  return animation == "Atk_Combo_7" || animation == "Atk_Combo_4" || animation == "Atk_Combo_5";
}

// A view bound before Awake is kept; the search through the children is only the fallback.
void HeroAnimator::Awake() {
  FindParts();
  if (mSkeletonView) return;
  if (auto* figure = node().GetInChildren<engine::SkeletonAnimation>(true)) Bind(*figure);
}

// The view holds a reference to this animator, and mSkeletonView points into ownView_, so the two
// members must change together. A view given as a pointer to the other Bind is not owned.
void HeroAnimator::Bind(engine::SkeletonAnimation& figure) {
  ownView_ = std::make_unique<SkeletonFigureView>(figure, *this);
  mSkeletonView = ownView_.get();
}

// Looks up just what is still missing, so it can be repeated cheaply. GetDataAsset and Arm call it
// again for parts that were not there at Awake.
void HeroAnimator::FindParts() {
  if (!mCharacter) mCharacter = node().Get<BaseCharacter>();
  if (!mAttackCollider) mAttackCollider = engine::FindDeepChild(node(), "ATK_COLLIDER");
}

// Asking for the current animation again does not restart it, so a state may repeat its request
// each step. PlayAny skips that test and sets the clip anew.
void HeroAnimator::Play(std::string_view name) {
  if (!mSkeletonView || mSkeletonView->CurrentAnimation(0) == name) return;
  PlayAny(name);
}

void HeroAnimator::PlayAny(std::string_view name) {
  if (mSkeletonView) mSkeletonView->SetAnimation(0, name, name == AnimationIndex::IDLE);
}

void HeroAnimator::Clear() {
  if (mSkeletonView) mSkeletonView->ClearTracks();
}

void HeroAnimator::ChangeSkin(const std::string& name) {
  skin_ = name;
  if (mSkeletonView) mSkeletonView->SetRig(rig_, skin_);
}

void HeroAnimator::GetDataAsset(bool isPlayer) {
  (void)isPlayer;  // the active member is the match set-up's hero or opponent on either side
  FindParts();
  // The rig is stored even without a view, and a later ChangeSkin passes it on along with the
  // skin.
  if (mCharacter) rig_ = mCharacter->currentPowerData().skeletonAsset;
  if (mSkeletonView) mSkeletonView->SetRig(rig_, skin_);
}

void HeroAnimator::SetTimeScale(float scale) {
  if (mSkeletonView) mSkeletonView->SetTimeScale(scale);
}

// Passing false matters as much as true: the start of "Atk_Combo_0" closes a box left armed by the
// clip before it, while "Atk_Combo_7" opens it at once.
void HeroAnimator::OnAnimationStart(std::string_view animation) { Arm(ArmsOnStart(animation)); }

void HeroAnimator::OnAnimationComplete(std::string_view animation) {
  (void)animation;
  Arm(false);
}

void HeroAnimator::OnAnimationEvent(std::string_view animation, std::string_view eventName) {
  if (eventName != "Hit" || IgnoresHitEvent(animation)) return;
  // The record must be set before Arm, since Arm checks for a target immediately and the hit may
  // land inside that call.
  HitDataIndexName record = HitRecordOfAnimation(animation);
  if (record == HitDataIndexName::NONE)
    engine::LogInfo("khong co su kien ----------->>{}", animation);
  else if (mCharacter)
    mCharacter->SetHitDataIndex(record);
  Arm(true);
}

void HeroAnimator::Arm(bool armed) {
  FindParts();
  engine::Node* box = mAttackCollider.get();
  if (!box) return;
  // The node has to be active before Check, which returns at once on an inactive box.
  box->SetActive(armed);
  if (auto* check = armed ? box->Get<CheckAtkCollider>() : nullptr) check->Check();
}

}  // namespace skyrend
