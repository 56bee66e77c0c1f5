// The player's balances in `state`, as the data store holds them once start-up has loaded the save.
#include <nlohmann/json.hpp>

#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "core/match/game_manager.h"
#include "core/profile/current_user.h"
#include "engine/engine.h"
#include "playtest.h"

namespace playtest {
namespace {

// Gives null until the game has started, the foundation exists and its data has loaded, tested in
// that order so that `I()` is reached only after `Exists()`.
skyrend::Foundation* LoadedFoundation(Game& game) {
  if (!game.started() || !skyrend::Foundation::Exists()) return nullptr;
  auto& foundation = skyrend::Foundation::I();
  return foundation.dataLoaded() ? &foundation : nullptr;
}

// Wraps a reader of one balance as a state field. The foundation is looked up on each call, not
// when the field is made, and `read` is captured by copy because the returned lambda outlives this
// call.
template <class Read>
StateField Balance(Read read) {
  return [read](Game& game, Json& out) {
    auto* foundation = LoadedFoundation(game);
    // A 0 here can mean an empty balance or data not loaded yet.
    out = foundation ? read(*foundation) : 0;
  };
}

const Registration balances([] {
  RegisterStateField("coins", Balance([](skyrend::Foundation& f) { return f.data().zeni(); }));
  RegisterStateField("gems", Balance([](skyrend::Foundation& f) { return f.data().diamond(); }));
  RegisterStateField("lives",
                     Balance([](skyrend::Foundation& f) { return f.profiles().main().lifeSystem.LifeCurrent(); }));
  RegisterStateField("spinTickets", Balance([](skyrend::Foundation& f) { return f.data().ticket_spin(); }));
  RegisterStateField("totalLevel", Balance([](skyrend::Foundation& f) { return f.match().GetTotalLevel(); }));
});

}  // namespace
}  // namespace playtest
