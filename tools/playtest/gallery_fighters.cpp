// The gallery's fighters, each posed at rest and striking on a plain ground, in training battles of the real game;
// and the training battle that every picture of the fight's gallery is drawn in.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <span>

#include "battle_setup.h"
#include "core/catalogue/config_hero_data.h"
#include "core/foundation/foundation.h"
#include "core/match/game_manager.h"
#include "core/tables/arena_tables.h"
#include "core/tables/config_data_manager.h"
#include "core/types.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/world/camera.h"
#include "fight/arena/map_info.h"
#include "fight/battle/in_game_manager.h"
#include "fight/camera/camera_fx_handle.h"
#include "fight/fighter/base_character.h"
#include "fight/hud/in_game_gui.h"
#include "gallery.h"
#include "gallery_battle.h"

namespace playtest {

using skyrend::BaseCharacter;
using skyrend::CameraFxHandle;
using skyrend::InGameManager;

namespace gallery {

constexpr double kReadySeconds = 15;

InGameManager& Battle() {
  if (!InGameManager::Exists()) throw CommandError("the battle did not load");
  return InGameManager::I();
}

namespace {

void UntilFighting(Game& game) {
  for (int step = 0; step < kReadySeconds * 60; ++step) {
    if (InGameManager::Exists() && InGameManager::I().isFighting() && InGameManager::I().Player() &&
        InGameManager::I().NPC())
      return game.Steps(30);
    game.Step();
  }
  throw CommandError("the training fight did not start");
}

}  // namespace

void StartTraining(Game& game, int hero, std::optional<int> opponent) {
  LoadBattle(game, {.mode = skyrend::GameMode::TRANING, .heroes = {hero}, .opponent = opponent});
  UntilFighting(game);
}

skyrend::ConfigHeroData& Heroes() { return skyrend::Foundation::I().heroes(); }
const skyrend::ConfigFighter& FighterTable() { return *skyrend::Foundation::I().tables().configFighterNPC; }

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

void StoreProgress(Game& game, int hero, int form) {
  const skyrend::HeroDataRecord& record = Heroes().characterInfos[static_cast<size_t>(hero)].heroDataRecord;
  const int level = record.feature_atlevel.empty() ? 0 : record.feature_atlevel.front().Level_Require;
  RunCommand(game, "set", {record.saveKey + "unlock", "1"});
  RunCommand(game, "set", {record.saveKey + ".rankuped", std::to_string(form)});
  RunCommand(game, "set", {record.saveKey + "level", std::to_string(level)});
  game.Step();
}

}  // namespace gallery

namespace {

using namespace gallery;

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

}  // namespace playtest
