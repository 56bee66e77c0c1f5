#pragma once
// Setting up a match and loading the battle, as the `fight` command does, for the modes that need a fight of their own.
#include <optional>
#include <vector>

#include "playtest.h"

namespace skyrend {
enum class GameMode;
}

namespace playtest {

struct BattleSetUp {
  skyrend::GameMode mode;
  int chapter = 0, level = 0;  // counted from 0
  std::vector<int> heroes;     // up to three; the first leads
  /// The opponent's record in the fighter table, in place of the one the mode would choose.
  std::optional<int> opponent;
};

/// Chooses the opponents as the mode's own screen would and loads the battle; answers the opponent's record.
int LoadBattle(Game& game, const BattleSetUp& setUp);

}  // namespace playtest
