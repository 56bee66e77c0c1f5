// The gallery's skills: every fighter's ki blast, beam and ultimate, each drawn at the height of its cast against a
// standing opponent in a training battle of the real game.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

#include "core/catalogue/config_hero_data.h"
#include "core/foundation/foundation.h"
#include "core/tables/arena_tables.h"
#include "core/tables/config_data_manager.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/templates/effect_pool.h"
#include "engine/world/camera.h"
#include "fight/battle/in_game_manager.h"
#include "fight/camera/camera_fx_handle.h"
#include "fight/fighter/base_character.h"
#include "fight/hud/in_game_gui.h"
#include "gallery.h"
#include "gallery_battle.h"

namespace playtest {
namespace {

using namespace gallery;
using skyrend::BaseCharacter;
using skyrend::CameraFxHandle;
using skyrend::InGameManager;
using skyrend::StateID;

constexpr double kCastSeconds = 9;

/// How much of the skills' own pictures a frame shows: the area of the effect atlas's triangles, each counted by its
/// strength, in world units so that a camera diving in does not count as a bigger skill. A cast reads best where this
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

  /// A corner's weight: its coverage, or for light (premultiplied colour with no coverage) its brightest channel.
  static uint32_t Strength(uint32_t rgba) {
    return std::max({rgba & 0xff, (rgba >> 8) & 0xff, (rgba >> 16) & 0xff, rgba >> 24});
  }

  double Of(const engine::DrawList& list, float zoom) const {
    const auto& v = list.vertices();
    const auto& indices = list.indices();
    double area = 0;
    for (const engine::DrawBatch& batch : list.batches()) {
      if (!textures.count(batch.texture)) continue;
      for (uint32_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
        const engine::Vertex &a = v[indices[i]], &b = v[indices[i + 1]], &c = v[indices[i + 2]];
        const double strength = (Strength(a.rgba) + Strength(b.rgba) + Strength(c.rgba)) / (3 * 255.0);
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2 * strength;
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

}  // namespace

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

}  // namespace playtest
