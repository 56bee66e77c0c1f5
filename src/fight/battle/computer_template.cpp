// The computer fighter as the battle makes it: "Characters/AI", the human's mirror on the other layer.
#include "core/tables/game_config.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "fight/ai/ai_control.h"
#include "fight/fighter/fighter_frame.h"
#include "fight/npc/npc_control.h"

namespace skyrend {
namespace {

std::unique_ptr<engine::Node> BuildComputer(engine::Engine&) {
  auto root = BuildFighterFrame("NPC", kComputerBodyLayer, kHumanBodyLayer, false);
  root->Add<AIControl>();
  root->Add<NpcControl>().opMask = engine::LayerBit(kHumanBodyLayer);
  return root;
}

const engine::TemplateRegistrar computer(std::string(GameConfig::NPC_TEMPLATE_PATH), BuildComputer);

}  // namespace
}  // namespace skyrend
