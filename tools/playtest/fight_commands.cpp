// The fight as playtest works it: the human fighter's controls held and let go by name, its move pad pushed, and
// both fighters and the side that is out in `state`.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/engine.h"
#include "fight/human/player_control.h"
#include "fight/tutorial/tutorial_scene.h"
#include "playtest.h"

namespace playtest {
namespace {

using skyrend::BaseCharacter;
using skyrend::PlayerControl;
using skyrend::StateID;

PlayerControl* HumanFighter(Game& game) {
  if (!game.started()) return nullptr;
  return game.engine().FindObjectOfType<PlayerControl>();
}

PlayerControl& RequireHuman(Game& game) {
  PlayerControl* human = HumanFighter(game);
  if (!human) throw CommandError("no fight is on: there is no human fighter");
  return *human;
}

constexpr std::array<const char*, 14> kStateNames = {"Null", "Idle",      "Move",      "Block",   "ChargeEnergy",
                                                     "Dash", "AtkCombo",  "SuperMove", "KiBlast", "Counter",
                                                     "Beam", "HitNormal", "HitHard",   "Ultimate"};

/// The dead and winning poses report no state to the other side; here they are told apart.
std::string StateName(const BaseCharacter& fighter) {
  const auto& s = fighter.states;
  if (s.deadState && fighter.currentState() == s.deadState.get()) return "Dead";
  if (s.winState && fighter.currentState() == s.winState.get()) return "Win";
  auto id = static_cast<size_t>(fighter.stateID());
  return id < kStateNames.size() ? kStateNames[id] : "?";
}

Json Describe(const BaseCharacter& fighter) {
  engine::Vec2 at = fighter.position();
  int id = fighter.baseCharInfos.empty() ? -1 : fighter.currentCharInfo().charId;
  return {{"id", id},
          {"hp", fighter.HP()},
          {"maxHP", fighter.MaxHP()},
          {"ki", std::round(fighter.KI() * 10) / 10},
          {"state", StateName(fighter)},
          {"x", std::round(at.x * 10) / 10},
          {"y", std::round(at.y * 10) / 10}};
}

/// `control NAME down|up`: holds or lets go of one of the fight's buttons, as a finger would.
void Control(Game& game, const Arguments& args, Json& answer) {
  const std::string& name = args.At(0, "NAME");
  const std::string& how = args.At(1, "down|up");
  auto button = skyrend::TouchControls::Find(name);
  if (button == skyrend::TouchControls::Button::Count)
    throw CommandError("no control " + name + " (ATK KI KAME ULTRA TELEPORT BLOCK CHARGE SCREEN_TAB)");
  if (how != "down" && how != "up") throw CommandError("say down or up, not " + how);
  RequireHuman(game).controls().Hold(button, how == "down");
  answer["control"] = name;
  answer["down"] = how == "down";
}

/// `pad X Y`: pushes the move pad that way (each -1..1, y up) until `pad 0 0`.
void Pad(Game& game, const Arguments& args, Json& answer) {
  float x = static_cast<float>(args.Number(0, "X")), y = static_cast<float>(args.Number(1, "Y"));
  if (!(std::abs(x) <= 1) || !(std::abs(y) <= 1)) throw CommandError("X and Y go from -1 to 1");
  RequireHuman(game).controls().SetPad({x, y});
  answer["pad"] = {x, y};
}

/// The human first, then its opponent; empty outside a fight.
void Fighters(Game& game, Json& out) {
  out = Json::array();
  PlayerControl* human = HumanFighter(game);
  if (!human) return;
  out.push_back(Describe(*human));
  if (const BaseCharacter* other = human->opponent()) out.push_back(Describe(*other));
}

bool AllFallen(const BaseCharacter& side) {
  return !side.baseCharInfos.empty() &&
         std::all_of(side.baseCharInfos.begin(), side.baseCharInfos.end(), [](auto& member) { return member.hp <= 0; });
}

/// The sides, "human" and "computer", whose every member has no HP left: the side that lost, once a fight is over.
/// A member who falls while another can step in leaves the side standing.
void KnockedOut(Game& game, Json& out) {
  out = Json::array();
  PlayerControl* human = HumanFighter(game);
  if (!human) return;
  if (AllFallen(*human)) out.push_back("human");
  if (const BaseCharacter* other = human->opponent(); other && AllFallen(*other)) out.push_back("computer");
}

/// The step the first fight's guide is on, or "" outside it.
void TutorialStep(Game& game, Json& out) {
  bool on = game.started() && skyrend::TutorialScene::Exists();
  out = on ? std::string(skyrend::TutorialScene::StepName(skyrend::TutorialScene::I().step())) : "";
}

const Registration fight([] {
  RegisterCommand("control", Control);
  RegisterCommand("pad", Pad);
  RegisterStateField("fighters", Fighters);
  RegisterStateField("knockedOut", KnockedOut);
  RegisterStateField("tutorial", TutorialStep);
});

}  // namespace
}  // namespace playtest
