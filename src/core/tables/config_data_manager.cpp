/*
 * Loads the tables in stages and reports the outcome once per Init. Init reads the first seven
 * immediately, then three Step calls read the achievements, read the star rewards and report
 * success. Load reports its own failure through Finish, so callers simply stop when it returns
 * false, and a failure among the first seven runs the callback before Init returns.
 */
#include "core/tables/config_data_manager.h"

#include <utility>

#include "core/tables/json_fields.h"
#include "core/tables/table_readers.h"
#include "engine/core/log.h"

namespace skyrend {

ConfigDataManager::ConfigDataManager(TextResources resources) : resources_(std::move(resources)) {}

template <class Table, class Read>
bool ConfigDataManager::Load(std::unique_ptr<Table>& into, const char* resource, Read read) {
  try {
    JsonDocument document = ReadTableFile(resources_, TableFile(resource));
    // Assigned only after reading succeeds, so a TableError leaves the previous pointer untouched.
    into = read(document.Root());
    return true;
  } catch (const TableError& error) {
    Finish({.ok = false, .error = error.what()});
    return false;
  }
}

void ConfigDataManager::Init(Callback callBack) {
  callBack_ = std::move(callBack);
  LoadFirstSeven();
}

void ConfigDataManager::LoadFirstSeven() {
  // The && chain stops at the first failure, so Finish is not called again for later tables.
  bool loaded = Load(configBattleMap, "DataTable/ConfigBattleMap", ReadBattleMap) &&
                Load(configFighterNPC, "DataTable/ConfigFighter", ReadFighters) &&
                Load(configHeroUpgrade, "DataTable/ConfigHeroUpgrade", ReadHeroUpgrade) &&
                Load(configAI, "DataTable/ConfigAI", ReadAI) &&
                Load(configGameMode, "DataTable/ConfigGameMode", ReadGameModes) &&
                Load(configDailyMission, "DataTable/ConfigDailyMission", ReadDailyMissions) &&
                Load(configTalentData, "DataTable/ConfigTalentData", ReadTalents);
  // HeroPrices takes the front record unchecked, so an empty price table must fail here.
  if (loaded && configHeroUpgrade->records.empty()) {
    Finish({.ok = false, .error = "tables/ConfigHeroUpgrade.json: has no price record"});
    return;
  }
  if (loaded) phase_ = Phase::Talents;
}

void ConfigDataManager::Step() {
  switch (phase_) {
    case Phase::Talents:
      if (Load(configAchivement, "DataTable/ConfigAchivement", ReadAchievements)) phase_ = Phase::Achievements;
      break;
    case Phase::Achievements:
      if (Load(configStarReward, "DataTable/ConfigStarReward", ReadStarRewards)) phase_ = Phase::StarRewards;
      break;
    case Phase::StarRewards:
      Finish({});
      break;
    default:
      break;
  }
}

void ConfigDataManager::Finish(TableLoadResult result) {
  // Set before the callback runs, so IsLoaded already answers correctly inside it.
  phase_ = result.ok ? Phase::Done : Phase::Failed;
  if (!result.ok) engine::LogError("The tables cannot be loaded: {}", result.error);
  // The member is emptied before the call, so the callback can start another Init without its new
  // callback being wiped.
  if (auto callBack = std::exchange(callBack_, nullptr)) callBack(result);
}

ConfigUpgradeHeroRecord& ConfigDataManager::HeroPrices() const { return configHeroUpgrade->records.front(); }

}  // namespace skyrend
