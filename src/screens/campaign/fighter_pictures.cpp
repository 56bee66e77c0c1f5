#include "screens/campaign/fighter_pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "core/catalogue/config_hero_data.h"
#include "core/foundation/foundation.h"
#include "core/tables/config_data_manager.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"

namespace skyrend::fighter_pictures {
namespace {

// Asks the atlas's list rather than for the picture itself, which would report a missing one as an error.
bool Exists(engine::Engine& engine, const std::string& sprite) {
  const size_t slash = sprite.find('/');
  if (sprite.empty() || slash == std::string::npos) return false;
  const std::vector<std::string> names = engine.resources().SpriteNames(sprite.substr(0, slash));
  return std::find(names.begin(), names.end(), sprite.substr(slash + 1)) != names.end();
}

const ConfigFighterRecord* Record(int fighterId) {
  const ConfigFighter* fighters = ConfigDataManager::I().configFighterNPC.get();
  if (!fighters || fighterId < 0 || fighterId >= static_cast<int>(fighters->records.size())) return nullptr;
  return &fighters->records[fighterId];
}

const CharacterInfo* Hero(int heroId) {
  return Foundation::Exists() && heroId >= 0 ? Foundation::I().heroes().Hero(heroId) : nullptr;
}

}  // namespace

std::string HeroPortrait(engine::Engine& engine, int heroId) {
  const CharacterInfo* hero = Hero(heroId);
  std::string sprite = hero ? hero->heroDataRecord.getSprite2(true) : "";
  return Exists(engine, sprite) ? sprite : kStranger;
}

std::string HeroName(int heroId) {
  const CharacterInfo* hero = Hero(heroId);
  return hero ? hero->heroDataRecord.name : "";
}

// The portrait of the record's own skin, else of the figure that the skin varies (the skin without its number).
std::string OpponentPortrait(engine::Engine& engine, int fighterId) {
  const ConfigFighterRecord* record = Record(fighterId);
  if (!record) return kStranger;
  const std::string& skin = record->skin_name;
  if (Exists(engine, "portraits/" + skin)) return "portraits/" + skin;
  const std::string figure = skin.substr(0, skin.rfind('_'));
  if (Exists(engine, "portraits/" + figure)) return "portraits/" + figure;
  // The same figure always meets the player in the same cloak.
  size_t mark = 0;
  for (unsigned char c : figure) mark = mark * 31 + c;
  const std::string stranger = fmt::format("{}_{}", kStranger, mark % kStrangers);
  return Exists(engine, stranger) ? stranger : kStranger;
}

std::string OpponentName(int fighterId) {
  const ConfigFighterRecord* record = Record(fighterId);
  return record ? record->name_show : "";
}

std::string OpponentSkin(int fighterId) {
  const ConfigFighterRecord* record = Record(fighterId);
  return record ? record->skin_name : "";
}

std::string FighterRig() {
  const CharacterInfo* first = Hero(0);
  return first ? first->skeletonAsset : "";
}

}  // namespace skyrend::fighter_pictures
