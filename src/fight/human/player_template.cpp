// The human fighter as the battle makes it: "Characters/PLAYER".
#include "core/tables/game_config.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/templates/templates.h"
#include "fight/arena/fighter_move_controller.h"
#include "fight/fighter/hero_animator.h"
#include "fight/hits/check_atk_collider.h"
#include "fight/human/player_control.h"

namespace skyrend {
namespace {

// The hit areas of the two sides live on layers of their own, so that each side's attacks look only for the other.
constexpr int kHumanBodyLayer = 8, kComputerBodyLayer = 9;
constexpr engine::Vec2 kBodySize{20, 40}, kAttackBoxAt{15, 0}, kAttackBoxSize{20, 20};

/// The root carries the fighter, its mover and its animation driver; the body is what turns to face the opponent,
/// with the figure and the attack box that the animations arm.
std::unique_ptr<engine::Node> BuildPlayer(engine::Engine&) {
  auto root = std::make_unique<engine::Node>("Player");
  engine::Node& body = root->CreateChild("BODY");
  body.layer = kHumanBodyLayer;
  body.Add<engine::BoxCollider>().size = kBodySize;
  body.CreateChild("SPRITE").Add<engine::SkeletonAnimation>();
  engine::Node& box = body.CreateChild("ATK_COLLIDER");
  box.layer = kHumanBodyLayer;
  box.position = kAttackBoxAt;
  box.Add<engine::BoxCollider>().size = kAttackBoxSize;
  box.Add<CheckAtkCollider>().opMask = engine::LayerBit(kComputerBodyLayer);
  box.SetActive(false);
  auto& mover = root->Add<FighterMoveController2D>();
  mover.EnemyMask = engine::LayerBit(kComputerBodyLayer);
  mover.colliderSize = kBodySize;
  mover.isPlayer = true;
  root->Add<HeroAnimator>();
  root->Add<PlayerControl>().opMask = engine::LayerBit(kComputerBodyLayer);
  return root;
}

const engine::TemplateRegistrar player(std::string(GameConfig::PLAYER_TEMPLATE_PATH), BuildPlayer);

}  // namespace
}  // namespace skyrend
