#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace engine {
class BoxCollider;
}

namespace skyrend {

class BaseCharacter;
class MapInfo;
struct FightSpace;

/// A fighter's moves without a physics body: every displacement is clamped to the fight space the camera shows (or
/// to the arena), an attack slide stops at the other side's body, and contact with the bounds is kept as flags that
/// the states read. The floor is always the arena's, whatever the camera shows.
class FighterMoveController2D : public engine::Component {
 public:
  /// A bound this close counts as touched.
  static constexpr float checkMapValue = 2.0f;
  /// The figure's arms and hair reach this far past its body box: the fight space's sides stop the body this far
  /// in, so that a fighter at the edge of the view is drawn whole. The arena's walls lie inside what the camera
  /// shows, so they stop the body itself.
  static constexpr float kViewInset = 12.0f;

  struct CharacterCollisionState2D {
    bool right = false, left = false, above = false, below = false;
    bool becameGroundedThisFrame = false, wasGroundedLastFrame = false;
  };

  MapInfo* mapInfo = nullptr;
  const FightSpace* fightSpace = nullptr;  // the camera's; none means the arena's bounds
  engine::LayerMask EnemyMask = 0;
  engine::Vec2 colliderSize{20, 40};
  engine::BoxCollider* bodyBoxCollider = nullptr;
  bool isPlayer = false;
  CharacterCollisionState2D collisionState;
  /// The last displacement made, per second of that step.
  engine::Vec2 velocity;

  bool isGrounded() const { return collisionState.below; }
  bool becameGroundedThisFrame() const { return collisionState.becameGroundedThisFrame; }
  bool wasGroundedLastFrame() const { return collisionState.wasGroundedLastFrame; }
  bool hitWall() const { return collisionState.left || collisionState.right; }
  bool hitSky() const { return collisionState.above; }

  /// Walking, jumping, falling, being hit, dying, winning.
  void move(engine::Vec2 deltaMovement);
  /// Combo steps, the counter and the strong attack: also stops at the other side's body.
  void moveATK(engine::Vec2 deltaMovement);
  /// Where a teleport lands relative to the other side: 20 units in a random direction.
  engine::Vec2 CalDashPosition();
  /// Where a fighter that jumps to `at` (a teleport, a flash beside the other side) lands: with its whole body
  /// inside the arena, above the floor and below the sky.
  engine::Vec2 Inside(engine::Vec2 at) const;
  /// Refreshes the contact flags against the arena's bounds; runs every step.
  void CheckMapCollider();

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Vec2 BodyHalfSize() const;
  float moveHorizontally(float dx) const;
  float moveVertically(float dy) const;
  engine::Vec2 moveEnemy(engine::Vec2 delta);
  void Translate(engine::Vec2 delta);
  bool UsesArena() const;

  std::vector<engine::ShapeHit> hits_;
};

}  // namespace skyrend
