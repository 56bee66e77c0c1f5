// The gallery's arenas: each through the fight camera at its closest and widest zoom, with every view that camera can
// reach checked for any part that no layer covers.
#include <nlohmann/json.hpp>

#include <string>

#include "core/catalogue/config_hero_data.h"
#include "core/foundation/foundation.h"
#include "core/tables/arena_tables.h"
#include "core/tables/config_data_manager.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "engine/world/camera.h"
#include "fight/arena/fighter_move_controller.h"
#include "fight/arena/map_info.h"
#include "fight/battle/in_game_manager.h"
#include "fight/camera/camera_fx_handle.h"
#include "fight/fighter/base_character.h"
#include "fight/hud/in_game_gui.h"
#include "gallery.h"
#include "gallery_battle.h"
#include "ui/views/ui_root.h"

namespace playtest {
namespace {

using namespace gallery;
using skyrend::BaseCharacter;
using skyrend::CameraFxHandle;
using skyrend::InGameManager;

// Some ultimates frame their whole field a little wider than the fight camera's widest; the arenas are checked
// past that, and shaken as hard as the camera shakes.
constexpr float kPastWidest = 1.1f;
// Where no layer of an arena covers the view, the frame keeps this colour.
constexpr engine::Color kBare{1, 0, 1, 1};

/// Pixels of a frame that no layer covered.
int64_t Bare(const Picture& picture) {
  int64_t bare = 0;
  for (size_t i = 0; i + 3 < picture.pixels.size(); i += 4)
    bare += picture.pixels[i] == 255 && picture.pixels[i + 1] == 0 && picture.pixels[i + 2] == 255;
  return bare;
}

/// The arena of one battle-map record in place of the battle's own, with the fighters and the camera told.
void SwapArena(Game& game, const std::string& templateName) {
  InGameManager& battle = Battle();
  if (battle.currentMap) battle.currentMap->node().Destroy();
  game.Step();
  engine::Node* arena = engine::Instantiate("Map/" + templateName, *battle.node().scene());
  battle.currentMap = arena ? arena->GetInChildren<skyrend::MapInfo>(true) : nullptr;
  if (!battle.currentMap) throw CommandError("no arena template Map/" + templateName);
  for (BaseCharacter* fighter : {battle.Player(), battle.NPC()})
    if (fighter->moveHandler) fighter->moveHandler->mapInfo = battle.currentMap;
  battle.camera->SetP(battle.Player()->node(), battle.NPC()->node());
  game.Step();
}

}  // namespace

void FightGallery::Arenas() {
  StartTraining(game, 0);
  const auto& maps = skyrend::Foundation::I().tables().configBattleMap->records;
  InGameManager& battle = Battle();
  CameraFxHandle& camera = *battle.camera;
  for (size_t i = 0; i < maps.size(); ++i) {
    SwapArena(game, maps[i].templateName);
    // Nothing but the arena is drawn, so that a screen or a fighter left in front cannot hide a bare edge.
    engine::Node& menus = skyrend::UIRoot::Of(game.engine()).node();
    for (engine::Node* node : {&battle.gui->node(), &battle.Player()->node(), &battle.NPC()->node(), &menus})
      node->SetActive(false);
    camera.SetEnabled(false);
    std::string place = maps[i].templateName;
    if (place.starts_with("arena_")) place.erase(0, 6);
    const std::string key = "arena" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1) + "_" + place;
    // The view at rest at the closest and widest zoom is the picture; every corner the camera can reach, shaken
    // outwards, is checked for bare edges, at those zooms and a little wider.
    const float shake = camera.node().GetInChildren<skyrend::CameraShake>(true)->maxShakeAmount;
    const struct {
      float zoom;
      const char* label;
    } zooms[] = {{camera.orthographicSizeMin, "close"},
                 {camera.orthographicSizeMax, "wide"},
                 {camera.orthographicSizeMax * kPastWidest, nullptr}};
    for (const auto& [zoom, label] : zooms) {
      camera.mainCamera()->orthographicSize = zoom;
      for (engine::Vec2 toward : {engine::Vec2{0, 0}, engine::Vec2{-1, 0}, engine::Vec2{1, 0}, engine::Vec2{-1, 1},
                                  engine::Vec2{1, 1}, engine::Vec2{0, 1}, engine::Vec2{-1, -1}, engine::Vec2{1, -1}}) {
        camera.node().position = camera.ClampToArena(toward * 1e4f, zoom) + toward * shake;
        game.Step();
        game.Draw();
        const std::string name = key + "_" + (label ? label : "widest");
        Picture view = TakeList(game, game.frame(), name, kBare);
        if (const int64_t bare = Bare(view); bare > 0)
          faults[name].push_back("the view at zoom " + std::to_string(static_cast<int>(zoom)) + " at (" +
                                 std::to_string(static_cast<int>(camera.node().position.x)) + ", " +
                                 std::to_string(static_cast<int>(camera.node().position.y)) + ") leaves " +
                                 std::to_string(bare) + " pixels bare");
        if (!label || toward.x != 0 || toward.y != 0) continue;
        WritePng(view, out / (name + ".png"));
        arenas.push_back(Thumbnail(view));
      }
    }
    for (engine::Node* node : {&battle.gui->node(), &battle.Player()->node(), &battle.NPC()->node(), &menus})
      node->SetActive(true);
    camera.SetEnabled(true);
  }
}

}  // namespace playtest
