// The computer fighter as the battle makes it: "Characters/AI", the human's mirror on the other layer.
#include "core/tables/game_config.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/templates/templates.h"
#include "fight/ai/ai_control.h"
#include "fight/arena/fighter_move_controller.h"
#include "fight/fighter/hero_animator.h"
#include "fight/hits/check_atk_collider.h"
#include "fight/npc/npc_control.h"

namespace skyrend {
namespace {

constexpr int kHumanBodyLayer = 8, kComputerBodyLayer = 9;
constexpr engine::Vec2 kBodySize{20, 40}, kAttackBoxAt{15, 0}, kAttackBoxSize{20, 20};

/// The root carries the fighter, its decision maker, its mover and its animation driver; the body turns to face
/// the human, with the figure and the attack box that the animations arm.
std::unique_ptr<engine::Node> BuildComputer(engine::Engine&) {
  auto root = std::make_unique<engine::Node>("NPC");
  engine::Node& body = root->CreateChild("BODY");
  body.layer = kComputerBodyLayer;
  body.Add<engine::BoxCollider>().size = kBodySize;
  body.CreateChild("SPRITE").Add<engine::SkeletonAnimation>();
  engine::Node& box = body.CreateChild("ATK_COLLIDER");
  box.layer = kComputerBodyLayer;
  box.position = kAttackBoxAt;
  box.Add<engine::BoxCollider>().size = kAttackBoxSize;
  box.Add<CheckAtkCollider>().opMask = engine::LayerBit(kHumanBodyLayer);
  box.SetActive(false);
  auto& mover = root->Add<FighterMoveController2D>();
  mover.EnemyMask = engine::LayerBit(kHumanBodyLayer);
  mover.colliderSize = kBodySize;
  root->Add<HeroAnimator>();
  root->Add<AIControl>();
  root->Add<NpcControl>().opMask = engine::LayerBit(kHumanBodyLayer);
  return root;
}

const engine::TemplateRegistrar computer(std::string(GameConfig::NPC_TEMPLATE_PATH), BuildComputer);

}  // namespace
}  // namespace skyrend
