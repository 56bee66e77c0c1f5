// The human fighter as the battle makes it: "Characters/PLAYER".
#include "core/tables/game_config.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "fight/fighter/fighter_frame.h"
#include "fight/human/player_control.h"

namespace skyrend {
namespace {

// The second layer tells the frame whom this fighter faces.
std::unique_ptr<engine::Node> BuildPlayer(engine::Engine&) {
  auto root = BuildFighterFrame("Player", kHumanBodyLayer, kComputerBodyLayer, true);
  // opMask is a bit mask, not a layer number, so the layer goes through LayerBit.
  root->Add<PlayerControl>().opMask = engine::LayerBit(kComputerBodyLayer);
  return root;
}

// Constructed during static initialisation, so the path is registered before main runs.
const engine::TemplateRegistrar player(std::string(GameConfig::PLAYER_TEMPLATE_PATH), BuildPlayer);

}  // namespace
}  // namespace skyrend
