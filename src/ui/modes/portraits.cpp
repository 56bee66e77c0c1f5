/*
 * Looks up faces, names, ranks and flags for the mode screens by plain id or code. Opponent
 * fighters come from the NPC table and heroes from the catalogue, so the two kinds of id are not
 * interchangeable. Each lookup first asks Foundation whether the data it needs is ready, and gives
 * a fallback value until then.
 */
#include "ui/modes/portraits.h"

#include <algorithm>
#include <vector>

#include "core/catalogue/config_hero_data.h"
#include "core/foundation/foundation.h"
#include "core/ladder/flag_manager.h"
#include "core/match/game_manager.h"
#include "core/tables/arena_tables.h"
#include "core/tables/config_data_manager.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"

namespace skyrend::modes {
namespace {

// Null before the tables are loaded, without a fighter table, or for an id outside it; the callers
// turn that into their own fallback.
const ConfigFighterRecord* Fighter(int id) {
  Foundation& foundation = Foundation::I();
  if (!foundation.tablesLoaded()) return nullptr;
  const ConfigFighter* fighters = foundation.tables().configFighterNPC.get();
  if (!fighters || id < 0 || id >= static_cast<int>(fighters->records.size())) return nullptr;
  return &fighters->records[id];
}

// A hero whose face is not painted yet shows the hooded stranger rather than a hole.
constexpr const char* kNoFace = "ui/foe_unknown";

// Splits at the first slash into folder and sprite name: "ui/foe_unknown" is looked up as
// "foe_unknown" in "ui". A name without a slash counts as missing.
bool Exists(const std::string& sprite) {
  size_t slash = sprite.find('/');
  if (slash == std::string::npos) return false;
  std::vector<std::string> names = engine::Engine::Current().resources().SpriteNames(sprite.substr(0, slash));
  return std::find(names.begin(), names.end(), sprite.substr(slash + 1)) != names.end();
}

}  // namespace

std::string FighterPortrait(int fighterId) {
  Foundation& foundation = Foundation::I();
  // The match data has its own readiness check, apart from the tables; an empty avatar entry falls
  // through to the record's skin.
  if (foundation.dataLoaded()) {
    const auto& avatars = foundation.match().spriteChars;
    if (fighterId >= 0 && fighterId < static_cast<int>(avatars.size()) && !avatars[fighterId].empty())
      return avatars[fighterId];
  }
  const ConfigFighterRecord* record = Fighter(fighterId);
  if (!record) return kNoFace;
  std::vector<std::string> portraits = engine::Engine::Current().resources().SpriteNames("portraits");
  auto has = [&](const std::string& key) {
    return std::find(portraits.begin(), portraits.end(), key) != portraits.end();
  };
  const std::string& skin = record->skin_name;
  if (has(skin)) return "portraits/" + skin;
  // Cuts the last underscore and what follows, so "a_b_2" tries "a_b". Without an underscore the
  // whole name is kept and fails again, which ends in the fallback face.
  std::string figure = skin.substr(0, skin.rfind('_'));
  return has(figure) ? "portraits/" + figure : kNoFace;
}

std::string HeroPortrait(int heroId) {
  Foundation& foundation = Foundation::I();
  if (!foundation.tablesLoaded() || heroId < 0 || heroId >= foundation.heroes().Count()) return "";
  std::string face = foundation.heroes().Hero(heroId)->heroDataRecord.getSprite2(true);
  // An id outside the catalogue has already returned an empty string; the hooded face is for a
  // known hero without a picture.
  return Exists(face) ? face : kNoFace;
}

std::string HeroName(int heroId) {
  Foundation& foundation = Foundation::I();
  if (!foundation.tablesLoaded() || heroId < 0 || heroId >= foundation.heroes().Count()) return "";
  return foundation.heroes().Hero(heroId)->heroDataRecord.name;
}

std::string FighterName(int fighterId) {
  const ConfigFighterRecord* record = Fighter(fighterId);
  return record ? record->name_show : "";
}

ERank FighterRank(int fighterId) {
  const ConfigFighterRecord* record = Fighter(fighterId);
  return record ? record->rank : ERank::F;
}

std::string FlagSprite(const std::string& code) {
  Foundation& foundation = Foundation::I();
  // The flags are asked only once the ladder is built; before that the code has no picture.
  return foundation.ladderBuilt() ? foundation.flags().GetCountryFlag(code) : "";
}

}  // namespace skyrend::modes
