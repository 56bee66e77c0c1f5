#pragma once
#include <memory>

#include "core/catalogue/hero_prices.h"
#include "core/tables/arena_tables.h"
#include "core/tables/mission_tables.h"
#include "core/tables/talent_table.h"

namespace skyrend {

class JsonFields;

// Each reads one table file's root object and throws a TableError that says where the file is wrong.
std::unique_ptr<ConfigBattleMap> ReadBattleMap(const JsonFields& root);
std::unique_ptr<ConfigFighter> ReadFighters(const JsonFields& root);
std::unique_ptr<ConfigUpgradeHero> ReadHeroUpgrade(const JsonFields& root);
std::unique_ptr<ConfigAI> ReadAI(const JsonFields& root);
std::unique_ptr<ConfigGameMode> ReadGameModes(const JsonFields& root);
std::unique_ptr<ConfigDailyMission> ReadDailyMissions(const JsonFields& root);
std::unique_ptr<ConfigTalentData> ReadTalents(const JsonFields& root);
std::unique_ptr<ConfigAchivement> ReadAchievements(const JsonFields& root);
std::unique_ptr<ConfigStarReward> ReadStarRewards(const JsonFields& root);

Cost ReadCost(const JsonFields& fields);

}  // namespace skyrend
