/*
 * Builds the table objects from their JSON roots, one reader per table. Keyed tables go through
 * ReadKeyed, which settles the key field and then runs a small record reader over "records";
 * talents and star rewards have no key and are filled directly. Missing or mistyped fields throw
 * from JsonFields, so a caller gets a whole table or a TableError. Ranges and links between tables
 * are not tested here, apart from the key field's name.
 */
#include "core/tables/table_readers.h"

#include <fmt/format.h>

#include "core/tables/enum_names.h"
#include "core/tables/json_fields.h"

namespace skyrend {
namespace {

/// Makes a keyed table from the file's key name and its records, refusing a key the records do not have.
template <class Table, class ReadRecord>
std::unique_ptr<Table> ReadKeyed(const JsonFields& root, std::string_view defaultKey, ReadRecord read) {
  // The file may name its own key field, and the default applies when it does not. The name is
  // tested before the table is built with it.
  std::string key = root.String("primaryKeyName", defaultKey);
  if (!Table::HasKeyField(key)) root.Fail(fmt::format("the records have no key field \"{}\"", key));
  auto table = std::make_unique<Table>(key);
  // Records keep the file's order, which matters because fighters, arenas and AI levels are
  // addressed by position. Duplicates are kept as well.
  for (const JsonFields& fields : root.Objects("records")) table->records.push_back(read(fields));
  return table;
}

ConfigBattleMapRecord ReadArena(const JsonFields& f) {
  return {.id = f.Int("id"), .name = f.String("name"), .templateName = f.String("templateName")};
}

// The rank is written by name and must match an entry of kRankNames exactly.
ConfigFighterRecord ReadFighter(const JsonFields& f) {
  return {.name_show = f.String("name_show"),
          .rank = f.Enum<ERank>("rank", kRankNames),
          .skin_name = f.String("skin_name"),
          .image = f.String("image"),
          .level_data = f.String("level_data")};
}

CostUpgrade ReadStep(const JsonFields& f) {
  CostUpgrade step;
  for (const JsonFields& cost : f.Objects("cost")) step.cost.push_back(ReadCost(cost));
  return step;
}

ConfigUpgradeHeroRecord ReadPrices(const JsonFields& f) {
  ConfigUpgradeHeroRecord record;
  // The fallback is the value the fresh record already holds, so the default is set only in the
  // struct.
  record.LevelRankUp = f.Int("LevelRankUp", record.LevelRankUp);
  for (const JsonFields& step : f.Objects("upgradeCosts")) record.upgradeCosts.push_back(ReadStep(step));
  return record;
}

ConfigAIRecord ReadAIRow(const JsonFields& f) {
  ConfigAIRecord row;
  row.id = f.Int("id");
  row.diffcult = f.Int("diffcult");
  // The names in kRanges and kRates double as the JSON keys, and each entry says which member to
  // fill. Adding an entry makes its field required in every row. Rates are read as whole numbers,
  // so 12.5 is refused.
  for (const auto& range : ConfigAIRecord::kRanges) row.*range.field = f.Float(range.name);
  for (const auto& rate : ConfigAIRecord::kRates) row.*rate.field = f.Int(rate.name);
  row.action_delay = f.Float("action_delay");
  return row;
}

ConfigGameModeRecord ReadGameMode(const JsonFields& f) {
  return {.id = f.Int("id"),
          .name = f.String("name", ""),
          .reward = f.Int("reward"),
          .limit_time = f.Int("limit_time", 0),
          .trainer_img = f.String("trainer_img", ""),
          .rule = f.String("rule", ""),
          .difficult = f.Int("difficult", 0)};
}

// One reader for daily tasks and achievements, so the fields that only one of them uses may be
// absent and become 0 or empty. The view, the activity and the reward's currency are required for
// both. CheckMissions later finds a target or tier list that was left out.
ConfigDailyMissionRecord ReadMission(const JsonFields& f) {
  using Record = ConfigDailyMissionRecord;
  return {.eView = f.Enum<Record::EView>("eView", kEViewNames),
          .idMission = f.Enum<Record::TypeMission>("idMission", kTypeMissionNames),
          .desciption = f.String("desciption", ""),
          .target = f.Int("target", 0),
          .reward = f.Int("reward", 0),
          .targets = f.Has("targets") ? f.Ints("targets") : std::vector<int>{},
          .rewards = f.Has("rewards") ? f.Ints("rewards") : std::vector<int>{},
          .txtQuestAchivement = f.String("txtQuestAchivement", ""),
          .reward_type = f.Enum<CurrencyType>("reward_type", kCurrencyNames)};
}

GiftItem ReadGift(const JsonFields& f) {
  return {.itemType = f.Enum<CurrencyType>("itemType", kCurrencyNames),
          .value = f.Int("value"),
          .itemLevel = f.Int("itemLevel", 0)};
}

template <class Table>
std::unique_ptr<Table> ReadMissionTable(const JsonFields& root) {
  // Calls for the table type to have a dailyTaskRewards member. The list must be present in both
  // files, though it may be empty.
  auto table = ReadKeyed<Table>(root, "idMission", ReadMission);
  for (const JsonFields& gift : root.Objects("dailyTaskRewards")) table->dailyTaskRewards.push_back(ReadGift(gift));
  return table;
}

reward ReadStarStep(const JsonFields& f) {
  return {.itemType = f.Enum<CurrencyType>("itemType", kCurrencyNames),
          .starUnlock = f.Int("starUnlock"),
          .valueGemFree = f.Int("valueGemFree"),
          .valueGemIap = f.Int("valueGemIap")};
}

}  // namespace

// Stands outside the unnamed namespace, so it can be called from other sources. A price may leave
// out its amount and level, which then count as 0, but must name its currency.
Cost ReadCost(const JsonFields& f) {
  return {.LevelRequire = f.Int("LevelRequire", 0),
          .value = f.Int("value", 0),
          .currencyType = f.Enum<CurrencyType>("currencyType", kCurrencyNames)};
}

std::unique_ptr<ConfigBattleMap> ReadBattleMap(const JsonFields& root) {
  auto table = ReadKeyed<ConfigBattleMap>(root, "id", ReadArena);
  table->randomNPC = root.Bool("randomNPC");
  for (const JsonFields& group : root.Objects("npcLevelGroups")) {
    // The reference is taken anew for each group, because adding the next group may move the
    // earlier ones in memory. Within one pass only the inner list grows, so it stays valid.
    auto& nodes = table->npcLevelGroups.emplace_back().npcLevelNodes;
    for (const JsonFields& node : group.Objects("npcLevelNodes"))
      nodes.emplace_back(node.Int("npc"), node.Int("npc2"), node.Int("npc3"));
  }
  return table;
}

std::unique_ptr<ConfigFighter> ReadFighters(const JsonFields& root) {
  auto table = ReadKeyed<ConfigFighter>(root, "rank", ReadFighter);
  table->set = root.Bool("set");
  // The rank is written by name but kept as its index. CheckFighters compares this list, order
  // included, with one built from the records.
  for (const JsonFields& entry : root.Objects("listHeroRank"))
    table->listHeroRank.emplace_back(entry.Int("heroId"), entry.EnumIndex("heroRank", kRankNames));
  return table;
}

std::unique_ptr<ConfigUpgradeHero> ReadHeroUpgrade(const JsonFields& root) {
  // The prices are read as a list of records like other keyed tables, though CheckPrices looks
  // only at the first.
  return ReadKeyed<ConfigUpgradeHero>(root, "LevelRankUp", ReadPrices);
}

std::unique_ptr<ConfigAI> ReadAI(const JsonFields& root) { return ReadKeyed<ConfigAI>(root, "id", ReadAIRow); }

std::unique_ptr<ConfigGameMode> ReadGameModes(const JsonFields& root) {
  return ReadKeyed<ConfigGameMode>(root, "id", ReadGameMode);
}

std::unique_ptr<ConfigDailyMission> ReadDailyMissions(const JsonFields& root) {
  return ReadMissionTable<ConfigDailyMission>(root);
}

std::unique_ptr<ConfigAchivement> ReadAchievements(const JsonFields& root) {
  return ReadMissionTable<ConfigAchivement>(root);
}

// Each talent carries its own enum name, so the nodes may stand in any order; CheckTalents looks
// for each talent by its value.
std::unique_ptr<ConfigTalentData> ReadTalents(const JsonFields& root) {
  auto table = std::make_unique<ConfigTalentData>();
  table->upgradeCoinBase = root.Int("upgradeCoinBase");
  table->upCoinRate = root.Float("upCoinRate");
  table->autoName = root.Bool("autoName");
  for (const JsonFields& node : root.Objects("talentDatas"))
    table->talentDatas.push_back({.name = node.String("name", ""),
                                  .talent = node.Enum<ETalent>("talent", kTalentNames),
                                  .values = node.Floats("values")});
  return table;
}

std::unique_ptr<ConfigStarReward> ReadStarRewards(const JsonFields& root) {
  auto table = std::make_unique<ConfigStarReward>();
  for (const JsonFields& track : root.Objects("MapId")) {
    // Refers to the track just added and is used only until the next one is appended, which may
    // move it.
    IdMap& map = table->MapId.emplace_back();
    map.map = track.Int("map");
    for (const JsonFields& step : track.Objects("Reward")) map.Reward.push_back(ReadStarStep(step));
  }
  return table;
}

}  // namespace skyrend
