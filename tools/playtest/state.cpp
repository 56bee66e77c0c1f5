#include <nlohmann/json.hpp>

#include "built_in.h"
#include "engine/core/log.h"
#include "engine/engine.h"

namespace playtest {
namespace {

void SceneName(Game& game, Json& out) {
  engine::Scene* scene = game.started() ? game.engine().activeScene() : nullptr;
  out = scene ? scene->name() : "";
}

void Errors(Game&, Json& out) { out = engine::Log::Errors(); }

// A field the game fills in once its screens, wallet or fight register a provider; until then it is empty.
StateField Empty(Json value) {
  return [value](Game&, Json& out) { out = value; };
}

}  // namespace

std::vector<std::pair<std::string, StateField>> BuiltInStateFields() {
  const Json none = Json::array();
  return {
      {"scene", SceneName},          {"view", Empty("")},      {"dialogs", Empty(none)},   {"buttons", Empty(none)},
      {"texts", Empty(none)},        {"coins", Empty(0)},      {"gems", Empty(0)},         {"lives", Empty(0)},
      {"spinTickets", Empty(0)},     {"totalLevel", Empty(0)}, {"fighting", Empty(false)}, {"fighters", Empty(none)},
      {"layoutFaults", Empty(none)}, {"errors", Errors},
  };
}

}  // namespace playtest
