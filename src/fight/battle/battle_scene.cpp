#include "fight/battle/battle_scene.h"

#include <memory>

#include "core/catalogue/config_hero_data.h"
#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "core/match/game_manager.h"
#include "core/tables/arena_tables.h"
#include "core/tables/config_data_manager.h"
#include "core/tables/resources.h"
#include "core/tables/talent_table.h"
#include "core/types.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/text.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "fight/arena/map_info.h"
#include "fight/battle/battle_tuning.h"
#include "fight/battle/in_game_manager.h"
#include "fight/battle/live_battle_services.h"
#include "fight/camera/camera_fx_handle.h"
#include "fight/effects/fx_components.h"
#include "fight/effects/fx_templates.h"
#include "fight/hud/hub.h"
#include "fight/hud/in_game_gui.h"
#include "fight/hud/skill_cutin.h"
#include "fight/tutorial/tutorial_scene.h"
#include "fight/tutorial/tutorial_ultra_skill.h"

namespace skyrend {

namespace {

// The arenas' painted layers, back to front, and how far each drifts with the camera: the sky nearly keeps up, the
// ground stays put, the rubble in front passes faster than the floor. Each painting's bottom row (720 pixels down)
// sits `base` units from the arena's ground; the floor's far edge then lies a little behind the fighters' feet, the
// sky is painted coarser so that it reaches the top of the arena, and the rubble keeps below the feet. The rubble
// sorts under the fighters too, so it never hides them.
struct ArenaLayer {
  const char* name;
  float follow;
  int order;
  float pixelsPerUnit;
  float base;
};
constexpr ArenaLayer kLayers[] = {{"sky", 0.9f, -50, 2, -70},
                                  {"far", 0.6f, -40, 4, -27},
                                  {"mid", 0.3f, -30, 4, -27},
                                  {"ground", 0, -20, 4, -27},
                                  {"front", -0.25f, -10, 4, -45}};
// The paintings tile sideways; they run this far past the arena so that no drifting layer shows its end.
constexpr float kArenaMarginView = 200;
// The painted arenas, one for each battle-map record in order: each chapter's scenery.
constexpr const char* kArenaArt[] = {
    "arena_canyon",     "arena_sky_temple",  "arena_sunken_court", "arena_moon_quarry", "arena_thorn_canopy",
    "arena_salt_flats", "arena_ember_spire", "arena_drift_ruins",  "arena_frost_gate",  "arena_star_crown"};
// The cut-in draws over the HUD, which the highlight hides anyway.
constexpr int kCutInOrder = 20;
std::unique_ptr<engine::Node> BuildArena(engine::Engine& engine, const std::string& art,
                                         const BattleTuning::Arena& at) {
  auto root = std::make_unique<engine::Node>("Map");
  root->tag = MapInfo::kTag;
  auto& map = root->Add<MapInfo>();
  map.left = at.left;
  map.right = at.right;
  map.sky = at.sky;
  map.ground = at.ground;
  map.p1SpawmPoint = &root->CreateChild("p1SpawmPoint");
  map.p1SpawmPoint->position = at.humanSpawn;
  map.p2SpawmPoint = &root->CreateChild("p2SpawmPoint");
  map.p2SpawmPoint->position = at.computerSpawn;
  float width = at.right - at.left + 2 * kArenaMarginView;
  bool painted = engine.resources().LoadAtlas(art);
  for (const ArenaLayer& layer : kLayers) {
    engine::Node& follower = root->CreateChild(layer.name);
    follower.Add<FollowCamera>().ratio = layer.follow;
    engine::Node& picture = follower.CreateChild("picture");
    picture.position = {at.left - kArenaMarginView, at.ground + layer.base};
    auto& sprite = picture.Add<engine::SpriteRenderer>();
    sprite.sortingOrder = layer.order;
    sprite.pixelsPerUnit = layer.pixelsPerUnit;
    sprite.drawMode = engine::SpriteDrawMode::Tiled;
    if (painted) sprite.sprite = engine.resources().GetSprite(art + "/" + layer.name);
    sprite.size = {width, sprite.NaturalSize().y};
  }
  return root;
}

/// Every arena of the battle-map table as a template, each drawn from one of the painted arenas.
void RegisterArenas(const ConfigBattleMap& maps, const BattleTuning::Arena& arena) {
  for (size_t i = 0; i < maps.records.size(); ++i) {
    std::string name = "Map/" + maps.records[i].templateName;
    if (engine::Templates::Has(name)) continue;
    std::string art = kArenaArt[i % std::size(kArenaArt)];
    engine::Templates::Register(name, [art, arena](engine::Engine& engine) { return BuildArena(engine, art, arena); });
  }
}

CameraFxHandle& BuildCamera(engine::Scene& scene, const BattleTuning& tuning) {
  engine::Node& rig = scene.CreateRoot("CameraRig");
  rig.SetActive(false);  // tuned before it wakes
  engine::Node& shaker = rig.CreateChild("Shake");
  auto& shake = shaker.Add<CameraShake>();
  shaker.Add<engine::Camera>();
  auto& handle = rig.Add<CameraFxHandle>();
  tuning.ApplyTo(handle, &shake);
  rig.SetActive(true);
  return handle;
}

/// The HUD root with both strips, built from the battle layout; it keeps the layout alive.
class BattleHudLayout final : public engine::Component {
 public:
  std::unique_ptr<engine::Layout> layout;
};

InGameGUI& BuildHud(engine::Scene& scene) {
  engine::CanvasOf(scene.engine());
  engine::Node& root = engine::Canvas::CreateRoot(scene, "InGameGUI", 10);
  auto& gui = root.Add<InGameGUI>();
  gui.p1Hub = &root.CreateChild("p1Hub").Add<Hub>();
  gui.p2Hub = &root.CreateChild("p2Hub").Add<Hub>();
  auto& holder = root.Add<BattleHudLayout>();
  holder.layout = engine::Layout::Load(scene.engine(), "battle_hud", root);
  if (holder.layout) gui.Bind(*holder.layout);
  if (holder.layout)
    for (const std::string& error : holder.layout->errors()) engine::LogError("battle_hud: {}", error);
  return gui;
}

/// The full-screen highlight of a beam or an ultimate: the arena dims behind the fighters and the caster's cut-in
/// crosses the view, its face and name taken from that side's strip of the HUD.
void BuildSkillHighlight(engine::Scene& scene, InGameManager& manager, InGameGUI& gui) {
  engine::Node* fx = engine::Instantiate(std::string(fx::kSkillHighlight), scene);
  auto* highlight = fx ? fx->Get<FxSkill>() : nullptr;
  if (!highlight) return;
  fx->SetActive(false);
  SkillCutIn* cutIn = SkillCutIn::Build(engine::Canvas::CreateRoot(scene, "SkillCutIn", kCutInOrder));
  manager.fxSkill = fx;
  manager.showFxSkill = [highlight](bool isPlayer) { highlight->OnShow(isPlayer); };
  highlight->onShowFx = [cutIn, &gui](bool isPlayer) {
    Hub* hub = isPlayer ? gui.p1Hub : gui.p2Hub;
    const engine::Sprite* face = hub && hub->IMG_AVATAR ? hub->IMG_AVATAR->sprite() : nullptr;
    cutIn->Play(isPlayer, face, hub && hub->TXT_NAME ? hub->TXT_NAME->text : std::string());
  };
}

/// The battle as every scene that fights builds it; the HUD it answers is where a tutorial lays its guide.
InGameGUI* BuildBattle(engine::Scene& scene) {
  engine::Engine& engine = scene.engine();
  if (!Foundation::Exists() || !Foundation::I().dataLoaded()) {
    engine::LogError("the battle opened before the game's data was loaded");
    return nullptr;
  }
  Foundation& foundation = Foundation::I();
  GameManager& game = foundation.match();
  ConfigDataManager& tables = foundation.tables();
  BattleTuning tuning = BattleTuning::Load(FileResources(engine.assetRoot()));
  if (tables.configBattleMap) RegisterArenas(*tables.configBattleMap, tuning.arena);

  CameraFxHandle& camera = BuildCamera(scene, tuning);
  InGameGUI& gui = BuildHud(scene);
  engine::Node& root = scene.CreateRoot("InGameManager");
  root.SetActive(false);  // woken once it is wired up
  auto& manager = root.Add<InGameManager>();
  manager.ownServices = std::make_unique<LiveBattleServices>(engine);
  manager.services = manager.ownServices.get();
  manager.battleMaps = tables.configBattleMap.get();
  manager.random = &engine.random();
  manager.gui = &gui;
  manager.camera = &camera;
  FightContext& context = manager.context();
  context.game = &game;
  context.heroes = &foundation.heroes();
  context.fighters = tables.configFighterNPC.get();
  context.ai = tables.configAI.get();
  context.loadOpponent = [&engine](const std::string& levelData) -> std::optional<CharacterInfo> {
    try {
      return ConfigHeroData::LoadOpponent(FileResources(engine.assetRoot()), levelData);
    } catch (const std::exception& error) {
      engine::LogError("{}", error.what());
      return std::nullopt;
    }
  };
  const ConfigTalentData* talents = tables.configTalentData.get();
  DataManager* data = &foundation.data();
  context.talent = [talents, data](ETalent talent) {
    int level = data->GetTalentLevel(talent);
    return talents && level >= 0 ? talents->GetTalentValue(talent, level) : 0.f;
  };
  gui.manager = &manager;
  gui.services = manager.services;
  gui.camera = &camera;
  gui.random = &engine.random();
  camera.fight = &context;
  camera.hideLoading = &manager.hideLoading;
  root.SetActive(true);
  BuildSkillHighlight(scene, manager, gui);
  return &gui;
}

// The ultimate's lesson decides before the fighters are built whether this is its fight.
void BuildBattleScene(engine::Scene& scene) {
  InGameGUI* gui = BuildBattle(scene);
  if (gui) gui->node().CreateChild("TutorialUltraSkill").Add<TutorialUltraSkill>().Build(gui->node());
}

// The first run's fight: the battle, with the guide's rules in force before its fighters are built.
void BuildTutorialScene(engine::Scene& scene) {
  InGameGUI* gui = BuildBattle(scene);
  if (gui) gui->node().CreateChild("TutorialScene").Add<TutorialScene>().Build(gui->node());
}

}  // namespace

BattleScreenHooks& BattleScreens() {
  static BattleScreenHooks hooks;
  return hooks;
}

void RegisterBattleScene(engine::Engine& engine) {
  engine.RegisterScene(static_cast<int>(SceneIndex::Battle), "Battle", BuildBattleScene);
  engine.RegisterScene(static_cast<int>(SceneIndex::Tutorial), "Tutorial", BuildTutorialScene);
}

}  // namespace skyrend
