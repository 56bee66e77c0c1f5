// `debug NAME`: runs an entry of the debug console, as a tester would from its list.
#include <nlohmann/json.hpp>

#include "playtest.h"
#include "screens/debug/debug_options.h"

namespace playtest {
namespace {

void Debug(Game& game, const Arguments& args, Json&) {
  const std::string& name = args.At(0, "NAME");
  if (!game.started()) throw CommandError("the game has not started");
  if (!skyrend::DebugOptions::I().Run(name)) throw CommandError("the debug console has no entry " + name);
  game.Steps(1);
}

const Registration debug([] { RegisterCommand("debug", Debug); });

}  // namespace
}  // namespace playtest
