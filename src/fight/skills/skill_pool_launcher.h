#pragma once
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "fight/fighter/skill_launcher.h"

namespace engine {
class EffectPool;
class Node;
}  // namespace engine

namespace skyrend {

class BaseSkill;

/// Starts skills from a pool of effect templates, as the casting states ask: the skill object is mirrored to its
/// owner's facing, placed, aimed and started with its owner, and known by an id until it is taken back. With no
/// pool the object is made in the owner's scene and destroyed when taken back.
class SkillPoolLauncher final : public SkillLauncher {
 public:
  explicit SkillPoolLauncher(engine::EffectPool* pool = nullptr) : pool_(pool) {}
  int StartSkill(const std::string& templateName, BaseCharacter& owner, engine::Vec2 at, engine::Vec2 right) override;
  void OwnerPushSpeed(int skill, float speed) override;
  void Despawn(int skill) override;
  /// The running skill of that id; null once it is gone or back in its pool.
  BaseSkill* Find(int skill) const;

 private:
  struct Launched {
    int id;
    engine::Ref<BaseSkill> skill;
    engine::Ref<engine::Node> node;
  };
  engine::Node* Make(const std::string& templateName, BaseCharacter& owner, engine::Vec2 at);
  const Launched* Entry(int skill) const;

  engine::EffectPool* pool_;
  std::vector<Launched> launched_;
  int nextId_ = 1;
};

}  // namespace skyrend
