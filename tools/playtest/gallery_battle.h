#pragma once
// What the fight's gallery pictures share: training battles of the real game, and the records of who fights in them.
#include <optional>
#include <string>

#include "playtest.h"

namespace skyrend {
class ConfigFighter;
class ConfigHeroData;
class InGameManager;
}  // namespace skyrend

namespace playtest::gallery {

skyrend::InGameManager& Battle();
/// A training fight of that hero against that record of the fighter table (the mode's own choice when none), on.
void StartTraining(Game& game, int hero, std::optional<int> opponent = std::nullopt);
skyrend::ConfigHeroData& Heroes();
const skyrend::ConfigFighter& FighterTable();
std::string Lower(std::string text);
/// The hero unlocked in that form, at a level where its ultimate is open, stored as the player's progress would be.
void StoreProgress(Game& game, int hero, int form);

}  // namespace playtest::gallery
