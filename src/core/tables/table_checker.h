#pragma once
#include <string>
#include <vector>

#include "core/tables/resources.h"

namespace skyrend {

class ConfigDataManager;
class ConfigHeroData;

/// Holds the loaded tables to what the game relies on when it reads them: ids that index other tables exist,
/// lists are long enough for every level and rank-up, keys are sorted where they are binary-searched. Each fault
/// is one line naming the file and the record. An empty answer means the tables are fit to ship.
std::vector<std::string> CheckTables(const ConfigDataManager& tables, const ConfigHeroData& heroes,
                                     const TextResources& resources);

/// Loads every table and the catalogue through the game's own loaders, then checks them; a table that cannot be
/// read is reported as the only fault.
std::vector<std::string> LoadAndCheckTables(const TextResources& resources);

}  // namespace skyrend
