// The fight's part of `playtest gallery`, all drawn in training battles of the real game: each fighter posed on a
// plain ground, each skill at the height of its cast against a standing opponent, and each arena through the fight
// camera, whose views are also checked for any part that no layer covers.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <string>

#include "battle_setup.h"
#include "core/catalogue/config_hero_data.h"
#include "core/foundation/foundation.h"
#include "core/match/game_manager.h"
#include "core/tables/arena_tables.h"
#include "core/tables/config_data_manager.h"
#include "core/types.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/templates/effect_pool.h"
#include "engine/templates/templates.h"
#include "engine/world/camera.h"
#include "fight/arena/fighter_move_controller.h"
#include "fight/arena/map_info.h"
#include "fight/battle/in_game_manager.h"
#include "fight/camera/camera_fx_handle.h"
#include "fight/fighter/base_character.h"
#include "fight/hud/in_game_gui.h"
#include "gallery.h"

namespace playtest {
namespace {

using skyrend::BaseCharacter;
using skyrend::CameraFxHandle;
using skyrend::InGameManager;
using skyrend::StateID;

// Some ultimates frame their whole field a little wider than the fight camera's widest; the arenas are checked
// past that, and shaken as hard as the camera shakes.
constexpr float kPastWidest = 1.1f;
constexpr double kReadySeconds = 15;
constexpr double kCastSeconds = 9;
// A strike shown at its Hit event: the strong attack, the whole body behind it.
constexpr const char* kStrike = "Atk_Strong_1";
constexpr double kStrikeAt = 0.2;
constexpr float kPoseApart = 230;  // design units between the idle figure and the striking one, each way from centre
// A posed fighter is seen closer than the fight ever does, with its ground line near the bottom of the view.
constexpr float kPoseZoom = 38, kPoseCameraY = 27;
// The plain ground under a posed fighter: the panel colour, with a darker floor from the fighters' ground line down.
constexpr engine::Color kBackdrop{0x23 / 255.f, 0x1c / 255.f, 0x66 / 255.f, 1};
constexpr engine::Color kFloor{0x12 / 255.f, 0x0d / 255.f, 0x3a / 255.f, 1};
constexpr engine::Color kFloorLine{0x4a / 255.f, 0x3f / 255.f, 0xb8 / 255.f, 1};
// Where no layer of an arena covers the view, the frame keeps this colour.
constexpr engine::Color kBare{1, 0, 1, 1};

InGameManager& Battle() {
  if (!InGameManager::Exists()) throw CommandError("the battle did not load");
  return InGameManager::I();
}

void UntilFighting(Game& game) {
  for (int step = 0; step < kReadySeconds * 60; ++step) {
    if (InGameManager::Exists() && InGameManager::I().isFighting() && InGameManager::I().Player() &&
        InGameManager::I().NPC())
      return game.Steps(30);
    game.Step();
  }
  throw CommandError("the training fight did not start");
}

void StartTraining(Game& game, int hero, std::optional<int> opponent = std::nullopt) {
  LoadBattle(game, {.mode = skyrend::GameMode::TRANING, .heroes = {hero}, .opponent = opponent});
  UntilFighting(game);
}

skyrend::ConfigHeroData& Heroes() { return skyrend::Foundation::I().heroes(); }
const skyrend::ConfigFighter& FighterTable() { return *skyrend::Foundation::I().tables().configFighterNPC; }

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

/// The hero unlocked in that form, at a level where its ultimate is open, stored as the player's progress would be.
void StoreProgress(Game& game, int hero, int form) {
  const skyrend::HeroDataRecord& record = Heroes().characterInfos[static_cast<size_t>(hero)].heroDataRecord;
  const int level = record.feature_atlevel.empty() ? 0 : record.feature_atlevel.front().Level_Require;
  RunCommand(game, "set", {record.saveKey + "unlock", "1"});
  RunCommand(game, "set", {record.saveKey + ".rankuped", std::to_string(form)});
  RunCommand(game, "set", {record.saveKey + "level", std::to_string(level)});
  game.Step();
}

/// `list`'s triangles appended to `into`, moved sideways by `dx` design units.
void Append(engine::DrawList& into, const engine::DrawList& list, float dx) {
  const auto& vertices = list.vertices();
  const auto& indices = list.indices();
  for (const engine::DrawBatch& batch : list.batches()) {
    if (batch.indexCount == 0) continue;
    auto first = indices.begin() + batch.firstIndex, last = first + batch.indexCount;
    const uint32_t low = *std::min_element(first, last), high = *std::max_element(first, last);
    std::vector<engine::Vertex> moved(vertices.begin() + low, vertices.begin() + high + 1);
    for (engine::Vertex& v : moved) v.x += dx;
    std::vector<uint32_t> local(first, last);
    for (uint32_t& i : local) i -= low;
    if (batch.clipped) into.PushClip(batch.clip);
    into.AddTriangles(batch.texture, batch.blend, moved.data(), moved.size(), local.data(), local.size());
    if (batch.clipped) into.PopClip();
  }
}

void Band(engine::DrawList& into, float top, float bottom, engine::Color color) {
  const engine::Vec2 corners[4] = {{-4000, top}, {8000, top}, {8000, bottom}, {-4000, bottom}};
  into.AddQuad(0, engine::Blend::Normal, corners, engine::Rect{0, 0, 1, 1}, color);
}

/// Everything of the battle but one fighter hidden, and the camera held still and close, framing that fighter.
struct Stage {
  InGameManager& battle;
  BaseCharacter& shown;
  std::vector<engine::Node*> hidden;

  Stage(InGameManager& b, BaseCharacter& fighter, BaseCharacter& other) : battle(b), shown(fighter) {
    for (engine::Node* node : {&battle.currentMap->node(), &battle.gui->node(), &other.node()}) {
      node->SetActive(false);
      hidden.push_back(node);
    }
    CameraFxHandle& camera = CameraFxHandle::I();
    camera.SetEnabled(false);
    camera.mainCamera()->orthographicSize = kPoseZoom;
    camera.node().position = {fighter.node().WorldPosition().x, kPoseCameraY};
  }
  ~Stage() {
    for (engine::Node* node : hidden) node->SetActive(true);
    CameraFxHandle::I().SetEnabled(true);
  }

  /// The fighter in `animation`, `seconds` into it.
  engine::DrawList Pose(Game& game, const char* animation, double seconds) {
    shown.PlayAnimation(animation);
    game.Steps(static_cast<int64_t>(std::lround(seconds * 60)));
    game.Draw();
    return game.frame();
  }

  /// The fighter at rest beside the same fighter striking, both over a plain floor at its ground line.
  Picture Sheet(Game& game, const std::string& name, bool facingRight) {
    engine::DrawList idle = Pose(game, "idle_3_1", 0.6);
    engine::DrawList strike = Pose(game, kStrike, kStrikeAt);
    shown.PlayAnimation("idle_3_1");
    const engine::Camera& eye = *CameraFxHandle::I().mainCamera();
    const float ground = eye.WorldToCanvas({0, battle.currentMap ? battle.currentMap->ground : 0}).y;
    engine::DrawList sheet;
    Band(sheet, ground, 4000, kFloor);
    Band(sheet, ground - 2, ground + 2, kFloorLine);
    const float side = facingRight ? 1 : -1;
    Append(sheet, idle, -side * kPoseApart);
    Append(sheet, strike, side * kPoseApart);
    return TakeList(game, sheet, name, kBackdrop);
  }
};

/// How much of the skills' own pictures a frame shows: the area of the effect atlas's triangles, each counted by its
/// opacity, in world units so that a camera diving in does not count as a bigger skill. A cast reads best where this
/// is largest while its skill object is out.
struct SkillPresence {
  std::set<engine::TextureId> textures;

  explicit SkillPresence(engine::Engine& engine) {
    std::ifstream file(engine.assetRoot() + "/atlases/effects.json");
    if (!file) return;
    const Json atlas = Json::parse(file);
    for (const auto& [sprite, where] : atlas["sprites"].items())
      if (const engine::Sprite* s = engine.resources().GetSprite("effects/" + sprite)) textures.insert(s->texture);
  }

  double Of(const engine::DrawList& list, float zoom) const {
    const auto& v = list.vertices();
    const auto& indices = list.indices();
    double area = 0;
    for (const engine::DrawBatch& batch : list.batches()) {
      if (!textures.count(batch.texture)) continue;
      for (uint32_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
        const engine::Vertex &a = v[indices[i]], &b = v[indices[i + 1]], &c = v[indices[i + 2]];
        const double alpha = ((a.rgba >> 24) + (b.rgba >> 24) + (c.rgba >> 24)) / (3 * 255.0);
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2 * alpha;
      }
    }
    return area / (zoom * zoom);
  }
};

enum class Cast { KiBlast, Beam, Ultimate };
constexpr struct {
  Cast cast;
  const char* suffix;
  const char* control;
  StateID state;
} kCasts[] = {{Cast::KiBlast, "kiblast", "KI", StateID::NormalMoveStateID},
              {Cast::Beam, "beam", "KAME", StateID::UltimateMoveStateID},
              {Cast::Ultimate, "ultimate", "ULTRA", StateID::UlTraMoveStateID}};

/// The template of the object that carries the cast's skill.
const std::string& SkillObject(const BaseCharacter& caster, Cast cast) {
  const skyrend::CharacterInfo& info = caster.currentCharInfo().levelPowerInfo.at(0);
  return cast == Cast::KiBlast ? info.phiTieuData.projectile.templateName
         : cast == Cast::Beam  ? info.kameData.projectile.templateName
                               : info.ultimateData.projectile.templateName;
}

/// Puts the two fighters back at their marks, facing each other, at rest and with full ki.
void Marks(Game& game, BaseCharacter& caster, BaseCharacter& target, bool casterLeft) {
  for (int step = 0; step < 4 * 60 && (caster.stateID() != StateID::IdleStateID); ++step) game.Step();
  caster.node().SetWorldPosition({casterLeft ? -70.f : 70.f, 20});
  target.node().SetWorldPosition({casterLeft ? 60.f : -60.f, 20});
  caster.KI(caster.MaxKI());
  game.Steps(45);
}

/// Starts the cast as its side would: the human by its button, the computer by entering the skill's state.
bool Begin(Game& game, BaseCharacter& caster, bool human, const auto& cast) {
  for (int tries = 0; tries < 12 * 4; ++tries) {
    caster.KI(caster.MaxKI());
    if (human) {
      RunCommand(game, "control", {cast.control, "down"});
      game.Step();
      RunCommand(game, "control", {cast.control, "up"});
    } else {
      auto& state = cast.cast == Cast::KiBlast ? caster.states.phiTieuState
                    : cast.cast == Cast::Beam  ? caster.states.kameState
                                               : caster.states.ultraMoveState;
      if (state->CanEnterState()) caster.ChangeState(*state);
    }
    game.Step();
    if (caster.stateID() == cast.state) return true;
    game.Steps(15);  // still cooling down from the last cast
  }
  return false;
}

/// Casts each of the caster's three skills in turn and keeps, for each, the frame where it shows most.
void CastAll(Game& game, const std::string& key, bool human, Json& faults, std::vector<Picture>& sheet,
             const std::filesystem::path& out, const SkillPresence& presence) {
  InGameManager& battle = Battle();
  BaseCharacter& caster = human ? *battle.Player() : *battle.NPC();
  BaseCharacter& target = human ? *battle.NPC() : *battle.Player();
  for (const auto& cast : kCasts) {
    const std::string name = key + "_" + cast.suffix;
    Marks(game, caster, target, human);
    if (!Begin(game, caster, human, cast)) {
      faults[name].push_back("the cast did not begin");
      continue;
    }
    const std::string& object = SkillObject(caster, cast.cast);
    const engine::EffectPool* pool = game.engine().FindObjectOfType<engine::EffectPool>();
    const engine::Camera& eye = *CameraFxHandle::I().mainCamera();
    engine::DrawList best;
    double most = -1;
    // Once the skill object is out only frames that show it count; a skill dealt within its own start is never
    // seen out, and then the whole cast counts.
    bool seen = false;
    int after = 0;
    for (int step = 0; step < kCastSeconds * 60 && after < 30; ++step) {
      game.Step();
      game.Draw();
      const bool out = pool && pool->HasTemplate(object) && pool->CountSpawned(object) > 0;
      if (out && !seen) most = -1;
      seen = seen || out;
      if (const double shown = presence.Of(game.frame(), eye.Zoom()); (out || !seen) && shown > most) {
        most = shown;
        best = game.frame();
      }
      if (caster.stateID() != cast.state) ++after;
    }
    Picture picture = TakeList(game, best, name, engine::Color{0, 0, 0, 1});
    WritePng(picture, out / (name + ".png"));
    sheet.push_back(Thumbnail(picture));
  }
}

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

void FightGallery::Fighters() {
  for (int hero = 0; hero < Heroes().Count(); ++hero) {
    const skyrend::HeroDataRecord& record = Heroes().characterInfos[static_cast<size_t>(hero)].heroDataRecord;
    for (int form = 0; form <= record.MaxRank_CanUp; ++form) {
      StoreProgress(game, hero, form);
      StartTraining(game, hero);
      InGameManager& battle = Battle();
      const std::string name = Lower(record.name) + "_" + std::to_string(form + 1);
      Picture picture = Stage(battle, *battle.Player(), *battle.NPC()).Sheet(game, name, true);
      WritePng(picture, out / ("hero_" + name + ".png"));
      fighters.push_back(Thumbnail(picture));
    }
    StoreProgress(game, hero, 0);
  }
  // The plain enemies in every skin, then each chapter's boss, as the computer fields them.
  const auto& records = FighterTable().records;
  std::vector<std::pair<std::string, int>> opponents;
  for (size_t i = 0; i < records.size(); ++i)
    if (records[i].IsPlainEnemy()) opponents.emplace_back("enemy_" + records[i].skin_name, static_cast<int>(i));
  skyrend::GameManager& match = skyrend::Foundation::I().match();
  for (int chapter = 0; chapter < 10; ++chapter) {
    match.gameMode = skyrend::GameMode::VERSUS;
    match.selection.map = chapter;
    match.selection.level = 14;
    match.SetCurrentLevelNPC();
    opponents.emplace_back(
        "boss" + std::to_string(chapter + 1) + "_" + records[static_cast<size_t>(match.npc())].skin_name, match.npc());
  }
  for (const auto& [name, record] : opponents) {
    StartTraining(game, 0, record);
    InGameManager& battle = Battle();
    Picture picture = Stage(battle, *battle.NPC(), *battle.Player()).Sheet(game, name, false);
    WritePng(picture, out / (name + ".png"));
    fighters.push_back(Thumbnail(picture));
  }
}

void FightGallery::Skills() {
  const SkillPresence presence(game.engine());
  for (int hero = 0; hero < Heroes().Count(); ++hero) {
    StoreProgress(game, hero, 0);
    StartTraining(game, hero);
    const std::string& name = Heroes().characterInfos[static_cast<size_t>(hero)].heroDataRecord.name;
    CastAll(game, "skill_" + Lower(name), true, faults, skills, out, presence);
  }
  // Each kind of plain enemy casts its own three, from the other side.
  std::set<std::string> kinds;
  const auto& records = FighterTable().records;
  for (size_t i = 0; i < records.size(); ++i) {
    if (!records[i].IsPlainEnemy() || !kinds.insert(records[i].level_data).second) continue;
    StartTraining(game, 0, static_cast<int>(i));
    CastAll(game, "skill_" + records[i].level_data, false, faults, skills, out, presence);
  }
}

void FightGallery::Arenas() {
  StartTraining(game, 0);
  const auto& maps = skyrend::Foundation::I().tables().configBattleMap->records;
  InGameManager& battle = Battle();
  CameraFxHandle& camera = *battle.camera;
  for (size_t i = 0; i < maps.size(); ++i) {
    SwapArena(game, maps[i].templateName);
    for (engine::Node* node : {&battle.gui->node(), &battle.Player()->node(), &battle.NPC()->node()})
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
    for (engine::Node* node : {&battle.gui->node(), &battle.Player()->node(), &battle.NPC()->node()})
      node->SetActive(true);
    camera.SetEnabled(true);
  }
}

}  // namespace playtest
