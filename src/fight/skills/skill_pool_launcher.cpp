/*
 * Makes a skill object, readies it for its owner and hands back a number by which the casting
 * state can push it or take it back. The list of launched skills links that number to the skill
 * and its node through references, which are tested before use because either may be gone.
 */
#include "fight/skills/skill_pool_launcher.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/templates/effect_pool.h"
#include "engine/templates/templates.h"
#include "fight/fighter/base_character.h"
#include "fight/fighter/node_geometry.h"
#include "fight/skills/base_skill.h"

namespace skyrend {

int SkillPoolLauncher::StartSkill(const std::string& templateName, BaseCharacter& owner, engine::Vec2 at,
                                  engine::Vec2 right) {
  engine::Node* node = Make(templateName, owner, at);
  BaseSkill* skill = node ? node->GetInChildren<BaseSkill>() : nullptr;
  // 0 means nothing was started; real ids count up from 1.
  if (!skill) return 0;
  // Mirroring and aiming come before the start because skills such as Kameha and KiBlast read
  // their scale or direction there.
  owner.FlipFX(*node);
  PointRight(*node, right);
  skill->StartSkill(owner);
  std::erase_if(launched_, [](const Launched& l) { return !l.node; });
  launched_.push_back({nextId_, skill, node});
  return nextId_++;
}

engine::Node* SkillPoolLauncher::Make(const std::string& templateName, BaseCharacter& owner, engine::Vec2 at) {
  if (pool_) return pool_->Spawn(templateName, at);
  engine::Scene* scene = owner.node().scene();
  engine::Node* node = scene ? engine::Instantiate(templateName, *scene) : nullptr;
  if (node) node->SetWorldPosition(at);
  return node;
}

void SkillPoolLauncher::OwnerPushSpeed(int skill, float speed) {
  if (BaseSkill* found = Find(skill)) found->OwnerPushSpeed(speed);
}

void SkillPoolLauncher::Despawn(int skill) {
  const Launched* entry = Entry(skill);
  engine::Node* node = entry ? entry->node.get() : nullptr;
  // A skill can return to the pool by itself, so only a node still spawned is given back.
  if (node && pool_ && pool_->IsSpawned(*node))
    pool_->Despawn(*node);
  else if (node && !pool_)
    node->Destroy();
  std::erase_if(launched_, [skill](const Launched& l) { return l.id == skill; });
}

BaseSkill* SkillPoolLauncher::Find(int skill) const {
  const Launched* entry = Entry(skill);
  BaseSkill* found = entry ? entry->skill.get() : nullptr;
  return found && found->node().activeInHierarchy() ? found : nullptr;
}

const SkillPoolLauncher::Launched* SkillPoolLauncher::Entry(int skill) const {
  for (const Launched& l : launched_)
    if (l.id == skill) return &l;
  return nullptr;
}

}  // namespace skyrend
