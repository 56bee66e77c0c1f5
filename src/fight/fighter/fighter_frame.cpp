/*
 * Assembles the node tree that a fighter's template starts from and hands its ownership to the
 * caller. The body and its attack box sit on the fighter's own layer, while the box's check and
 * the mover both look for the opponent's.
 */
#include "fight/fighter/fighter_frame.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_animation.h"
#include "fight/arena/fighter_move_controller.h"
#include "fight/fighter/hero_animator.h"
#include "fight/hits/check_atk_collider.h"

namespace skyrend {
namespace {

// The body's collider and the mover share kBodySize, so a change here keeps the two in step.
constexpr engine::Vec2 kBodySize{20, 40}, kAttackBoxAt{15, 0}, kAttackBoxSize{20, 20};

}  // namespace

std::unique_ptr<engine::Node> BuildFighterFrame(std::string name, int ownLayer, int opponentLayer, bool isPlayer) {
  auto root = std::make_unique<engine::Node>(std::move(name));
  engine::Node& body = root->CreateChild("BODY");
  body.layer = ownLayer;
  body.Add<engine::BoxCollider>().size = kBodySize;
  body.Add<HitboxArea>();  // what the skills strike: it finds its fighter once the tree is in a scene
  body.CreateChild("SPRITE").Add<engine::SkeletonAnimation>();
  engine::Node& box = body.CreateChild("ATK_COLLIDER");
  box.layer = ownLayer;
  box.position = kAttackBoxAt;
  box.Add<engine::BoxCollider>().size = kAttackBoxSize;
  box.Add<CheckAtkCollider>().opMask = engine::LayerBit(opponentLayer);
  // The box starts switched off, so a fighter strikes nothing until something activates it.
  box.SetActive(false);
  auto& mover = root->Add<FighterMoveController2D>();
  mover.EnemyMask = engine::LayerBit(opponentLayer);
  mover.colliderSize = kBodySize;
  mover.isPlayer = isPlayer;
  root->Add<HeroAnimator>();
  return root;
}

}  // namespace skyrend
