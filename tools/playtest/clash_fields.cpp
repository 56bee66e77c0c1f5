// What `state` tells of a beam clash: `clash`, the side whose beam started the clash now pushing ("" while none
// is); `hit`, the sides taking a hit this moment, and `hp`, the human's and the computer's HP, so that a story can
// see whom a clash's end struck and what it cost.
#include <nlohmann/json.hpp>

#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "fight/battle/in_game_manager.h"
#include "fight/fighter/base_character.h"
#include "fight/skills/clash_beam.h"
#include "playtest.h"

namespace playtest {
namespace {

using skyrend::BaseCharacter;
using skyrend::StateID;

skyrend::InGameManager* Battle(Game& game) {
  if (!game.started() || !skyrend::InGameManager::Exists()) return nullptr;
  return &skyrend::InGameManager::I();
}

void Clash(Game& game, Json& out) {
  out = "";
  skyrend::InGameManager* battle = Battle(game);
  engine::Scene* scene = battle ? game.engine().activeScene() : nullptr;
  if (!scene) return;
  for (auto& root : scene->roots())
    for (auto* beam : root->GetAllInChildren<skyrend::ClashBeam>(false))
      if (beam->started() && beam->canHitOp && !beam->isEndSkill && beam->knot())
        out = beam->owner() == battle->Player() ? "human" : "computer";
}

bool TakingHit(const BaseCharacter* fighter) {
  if (!fighter) return false;
  StateID id = fighter->stateID();
  return id == StateID::HitNormalStateID || id == StateID::HitHardStateID;
}

void Hit(Game& game, Json& out) {
  out = Json::array();
  skyrend::InGameManager* battle = Battle(game);
  if (!battle) return;
  if (TakingHit(battle->Player())) out.push_back("human");
  if (TakingHit(battle->NPC())) out.push_back("computer");
}

void Hp(Game& game, Json& out) {
  out = Json::array();
  skyrend::InGameManager* battle = Battle(game);
  if (!battle || !battle->Player() || !battle->NPC()) return;
  out = {battle->Player()->HP(), battle->NPC()->HP()};
}

/// The beams and ultimates being cast now: "human beam", "computer ultimate" and so on.
void Casting(Game& game, Json& out) {
  out = Json::array();
  skyrend::InGameManager* battle = Battle(game);
  if (!battle) return;
  for (auto [fighter, side] : {std::pair{battle->Player(), "human"}, std::pair{battle->NPC(), "computer"}}) {
    StateID id = fighter ? fighter->stateID() : StateID::NullStateID;
    if (id == StateID::UltimateMoveStateID) out.push_back(std::string(side) + " beam");
    if (id == StateID::UlTraMoveStateID) out.push_back(std::string(side) + " ultimate");
  }
}

const Registration fields([] {
  RegisterStateField("casting", Casting);
  RegisterStateField("hp", Hp);
  RegisterStateField("clash", Clash);
  RegisterStateField("hit", Hit);
});

}  // namespace
}  // namespace playtest
