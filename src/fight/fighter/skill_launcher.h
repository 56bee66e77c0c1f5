#pragma once
#include <string>

#include "engine/core/math.h"

namespace skyrend {

class BaseCharacter;

/// Starts the skills a fighter's states throw: a ki blast, a beam, an ultimate. The projectile's template carries
/// the skill, which then lives on its own, settles its own hits and reports back through the owner's running state.
/// Skills are known by id; 0 stands for none.
class SkillLauncher {
 public:
  virtual ~SkillLauncher() = default;
  /// Starts the skill of `templateName` at a world position, aimed along `right`, with `owner` as its owner.
  virtual int StartSkill(const std::string& templateName, BaseCharacter& owner, engine::Vec2 at,
                         engine::Vec2 right) = 0;
  /// The owner's push of a beam in a clash.
  virtual void OwnerPushSpeed(int skill, float speed) = 0;
  /// Takes back a skill its owner still keeps when the owner's state ends.
  virtual void Despawn(int skill) = 0;
};

}  // namespace skyrend
