/*
 * Tests loaded tables against each other and against fixed limits, gathering every fault found
 * instead of stopping at the first. LoadAndCheckTables drives the loading, then hands the tables
 * and the hero catalogue to CheckTables. That passes one Faults collector through the checks in
 * turn, so the order of the calls is the order of the lines in the answer. A reported fault does
 * not end the run, so later loops still meet short or empty lists and limit their indexes
 * themselves.
 */
#include "core/tables/table_checker.h"

#include <fmt/format.h>

#include <set>

#include "core/catalogue/config_hero_data.h"
#include "core/tables/config_data_manager.h"
#include "core/tables/game_config.h"
#include "core/tables/json_fields.h"

namespace skyrend {
namespace {

constexpr int kChapters = 10;
constexpr int kLevelsPerChapter = 15;
constexpr int kAILevels = 30;
constexpr int kTournamentHighestFighter = 79;
constexpr int kGameModes = 7;
constexpr int kDifficulties = 4;
constexpr int kStoneKinds = 7;
constexpr int kUltimateLessonLevel = 1;  // the campaign position at which the fight teaches the ultimate

/// Collects faults, each prefixed with the file it is in.
class Faults {
 public:
  template <class... A>
  void Add(std::string_view file, fmt::format_string<A...> format, A&&... args) {
    // The message is formatted first and then passed as an argument, so braces inside it are not
    // read as placeholders a second time. The prefix suits only files under tables/.
    lines.push_back(fmt::format("tables/{}: {}", file, fmt::format(format, std::forward<A>(args)...)));
  }
  std::vector<std::string> lines;
};

void CheckFighters(const ConfigDataManager& t, const TextResources& resources, Faults& faults) {
  constexpr auto file = "ConfigFighter.json";
  const auto& records = t.configFighterNPC->records;
  // Ids are record positions, so reading up to id 79 takes at least 80 records.
  if (static_cast<int>(records.size()) <= kTournamentHighestFighter)
    faults.Add(file, "has {} records; the tournament reads up to id {}", records.size(), kTournamentHighestFighter);
  // Also bounded by the record count, because a table that is too short has been reported above
  // but is still walked.
  for (int i = 0; i < ConfigBattleMap::kPlainEnemyCount && i < static_cast<int>(records.size()); ++i)
    if (!records[i].IsPlainEnemy())
      faults.Add(file, "records[{}]: ids 0-22 are drawn as plain enemies, so its level_data must start with enemy_", i);
  // The file stores a list that can be derived from the records. It is rebuilt and compared whole,
  // so a change to a rank or to the record order must be carried into listHeroRank as well.
  if (t.configFighterNPC->listHeroRank != t.configFighterNPC->BuildListHeroRank())
    faults.Add(file,
               "listHeroRank does not list every record that is not a plain enemy with its rank, in record order");
  // Several records may share one definition. Each is loaded once, and its faults name the first
  // record that uses it.
  std::set<std::string> checked;
  for (size_t i = 0; i < records.size(); ++i) {
    if (!checked.insert(records[i].level_data).second) continue;
    // The try sits inside the loop, so one unreadable definition costs one line and the remaining
    // opponents are still checked.
    try {
      CharacterInfo opponent = ConfigHeroData::LoadOpponent(resources, records[i].level_data);
      if (opponent.hitDataList.empty())
        faults.Add(file, "records[{}]: its definition AI_{} has no hits", i, records[i].level_data);
      if (opponent.atkData.size() < GameConfig::MAX_ATK_COMBO)
        faults.Add(file, "records[{}]: its definition AI_{} needs {} combo steps", i, records[i].level_data,
                   GameConfig::MAX_ATK_COMBO);
    } catch (const TableError& error) {
      faults.Add(file, "records[{}]: its definition cannot be read: {}", i, error.what());
    }
  }
}

void CheckBattleMap(const ConfigDataManager& t, Faults& faults) {
  constexpr auto file = "ConfigBattleMap.json";
  const ConfigBattleMap& arenas = *t.configBattleMap;
  if (arenas.records.empty()) faults.Add(file, "has no arena");
  // An arena's id must equal its position, so inserting a record in the middle means renumbering
  // those after it.
  for (size_t i = 0; i < arenas.records.size(); ++i)
    if (arenas.records[i].id != static_cast<int>(i)) faults.Add(file, "records[{}]: id must be {}", i, i);
  if (arenas.npcLevelGroups.size() != kChapters) faults.Add(file, "needs {} chapter groups", kChapters);
  // The opponents below are positions in the fighter table: with 80 fighters, ids 0-79 pass. All
  // three slots of a level must hold such an id, so -1 cannot mark an empty one.
  const int fighters = static_cast<int>(t.configFighterNPC->records.size());
  for (size_t c = 0; c < arenas.npcLevelGroups.size(); ++c) {
    const auto& nodes = arenas.npcLevelGroups[c].npcLevelNodes;
    if (nodes.size() != kLevelsPerChapter)
      faults.Add(file, "npcLevelGroups[{}]: has {} levels, needs {}", c, nodes.size(), kLevelsPerChapter);
    for (size_t l = 0; l < nodes.size(); ++l)
      for (int id : {nodes[l].npc, nodes[l].npc2, nodes[l].npc3})
        if (id < 0 || id >= fighters)
          faults.Add(file, "npcLevelGroups[{}].npcLevelNodes[{}]: opponent {} is not in ConfigFighter.json", c, l, id);
  }
}

/// How hard a row presses: its rates added up, except the one that makes the opponent hold back, which counts
/// against it.
int Fierceness(const ConfigAIRecord& row) {
  // Walks the same list of rates that the reader fills, so a rate added to kRates counts here
  // without further change. Rates of 40 and 30 with a stop_atk_rate of 20 give 40 + 30 - 20 = 50.
  int total = 0;
  for (const auto& rate : ConfigAIRecord::kRates)
    total += rate.field == &ConfigAIRecord::stop_atk_rate ? -(row.*rate.field) : row.*rate.field;
  return total;
}

void CheckAI(const ConfigDataManager& t, Faults& faults) {
  constexpr auto file = "ConfigAI.json";
  const auto& rows = t.configAI->records;
  // Only too few rows are a fault; rows beyond level 29 are allowed and get the same checks.
  if (rows.size() < kAILevels) faults.Add(file, "has {} rows; AI levels run 0-{}", rows.size(), kAILevels - 1);
  for (size_t k = 0; k < rows.size(); ++k) {
    const ConfigAIRecord& row = rows[k];
    if (row.id != static_cast<int>(k)) faults.Add(file, "records[{}]: row k is AI level k, so id must be {}", k, k);
    // Both ends are allowed, so 0 and 100 pass.
    for (const auto& rate : ConfigAIRecord::kRates)
      if (row.*rate.field < 0 || row.*rate.field > 100) faults.Add(file, "records[{}]: {} must be 0-100", k, rate.name);
    for (const auto& range : ConfigAIRecord::kRanges)
      if (row.*range.field < 0) faults.Add(file, "records[{}]: {} cannot be negative", k, range.name);
    if (row.action_delay <= 0) faults.Add(file, "records[{}]: action_delay must be above 0", k);
    // Row 0 has no row below it. The totals are compared, not the single rates: going from 30 and
    // 40 to 20 and 55 passes, as 70 becomes 75. Equal totals and equal delays pass too, but a
    // lower total or a longer delay is enough for a fault.
    if (k > 0 && (Fierceness(row) < Fierceness(rows[k - 1]) || row.action_delay > rows[k - 1].action_delay))
      faults.Add(file, "records[{}]: is tamer than the level below it; rates may only climb, delays only shrink", k);
  }
}

void CheckGameModes(const ConfigDataManager& t, Faults& faults) {
  constexpr auto file = "ConfigGameMode.json";
  const auto& rows = t.configGameMode->records;
  // Starts at 1 because each id is compared with the one before it. An empty table or a single row
  // passes this loop.
  for (size_t i = 1; i < rows.size(); ++i)
    if (rows[i].id < rows[i - 1].id)
      faults.Add(file, "records[{}]: ids must be sorted, as they are binary-searched", i);
  // Each of the 7 modes needs a row at each of the 4 difficulties, so 28 keys are looked up.
  for (int mode = 0; mode < kGameModes; ++mode)
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
      int key = ConfigGameModeRecord::Key(static_cast<GameMode>(mode), difficulty);
      if (!t.configGameMode->GetRecord(key))
        faults.Add(file, "has no row {} for mode {} at difficulty {}", key, mode, difficulty);
    }
}

void CheckPrices(const ConfigDataManager& t, const ConfigHeroData& heroes, Faults& faults) {
  constexpr auto file = "ConfigHeroUpgrade.json";
  const auto& steps = t.configHeroUpgrade->records.front().upgradeCosts;
  // The highest level is taken over both limits of every hero, so raising either one in the
  // catalogue can make this price table too short.
  int highest = 0;
  for (const auto& hero : heroes.characterInfos)
    highest = std::max({highest, hero.heroDataRecord.MaxLevel, hero.heroDataRecord.MaxLevel_UpRank});
  // Steps are counted from 0, so a hero who reaches level 40 needs 41 of them.
  if (static_cast<int>(steps.size()) <= highest)
    faults.Add(file, "records[0]: has {} level-up steps; heroes reach level {}", steps.size(), highest);
  // Steps without a price are reported here and skipped by the loops below, which read cost[0].
  for (size_t i = 0; i < steps.size(); ++i)
    if (steps[i].cost.empty()) faults.Add(file, "records[0].upgradeCosts[{}]: has no coin price", i);
  // Campaign progress only grows, so a later step never asks for less of it than an earlier one.
  for (size_t i = 1; i < steps.size(); ++i)
    if (!steps[i].cost.empty() && !steps[i - 1].cost.empty() &&
        steps[i].cost[0].LevelRequire < steps[i - 1].cost[0].LevelRequire)
      faults.Add(file, "records[0].upgradeCosts[{}]: asks for less campaign progress than the step before", i);
  // The ultimate's lesson is given at the campaign's second level, to the first hero at the level below its ultimate.
  if (heroes.characterInfos.empty() || heroes.characterInfos[0].heroDataRecord.feature_atlevel.empty()) return;
  // The first entry of feature_atlevel is the one that gates the ultimate.
  const int ultimate = heroes.characterInfos[0].heroDataRecord.feature_atlevel[0].Level_Require;
  // With an ultimate at level 5 the loop covers steps 0 to 3. Each may ask for campaign progress 0
  // or 1; a 2 would put the ultimate out of reach when the lesson comes.
  for (int i = 0; i + 1 < ultimate && i < static_cast<int>(steps.size()); ++i)
    if (!steps[i].cost.empty() && steps[i].cost[0].LevelRequire > kUltimateLessonLevel)
      faults.Add(file, "records[0].upgradeCosts[{}]: the first hero could not reach its ultimate by its lesson", i);
}

// Serves both mission tables, as they share one record type. The flag chooses which fields matter:
// target for a daily task, targets and rewards for an achievement.
template <class Table>
void CheckMissions(const Table& table, std::string_view file, bool achievements, Faults& faults) {
  if (table.records.empty()) faults.Add(file, "has no records");
  std::set<int> seen;
  for (size_t i = 0; i < table.records.size(); ++i) {
    const ConfigDailyMissionRecord& r = table.records[i];
    // insert reports whether the activity is new, so the second record for it is the one named in
    // the fault.
    if (!seen.insert(static_cast<int>(r.idMission)).second)
      faults.Add(file, "records[{}]: a second record for {}; progress is kept per activity", i,
                 MissionName(r.idMission));
    if (!achievements && r.target <= 0) faults.Add(file, "records[{}]: target must be above 0", i);
    if (achievements && (r.targets.empty() || r.targets.size() != r.rewards.size()))
      faults.Add(file, "records[{}]: needs one reward per target, and at least one", i);
    // The flag in the loop condition skips daily tasks altogether. Targets of 10, 20, 20 fault at
    // k = 2, because equal tiers are refused. An empty list ends the loop at once, since k starts
    // at 1.
    for (size_t k = 1; achievements && k < r.targets.size(); ++k)
      if (r.targets[k] <= r.targets[k - 1]) faults.Add(file, "records[{}]: targets must rise tier by tier", i);
  }
}

void CheckTalents(const ConfigDataManager& t, Faults& faults) {
  for (int talent = 0; talent < kTalentCount; ++talent) {
    // A talent without a node gives null, so the pointer is tested before its values are read.
    const ConfigTalentDataNode* node = t.configTalentData->Node(static_cast<ETalent>(talent));
    if (!node || node->values.empty()) faults.Add("ConfigTalentData.json", "has no values for talent {}", talent);
  }
}

void CheckStarRewards(const ConfigDataManager& t, Faults& faults) {
  constexpr auto file = "ConfigStarReward.json";
  const auto& tracks = t.configStarReward->MapId;
  if (tracks.size() != kChapters) faults.Add(file, "needs {} star tracks, one per chapter", kChapters);
  for (size_t c = 0; c < tracks.size(); ++c) {
    if (tracks[c].map != static_cast<int>(c)) faults.Add(file, "MapId[{}]: map must be {}", c, c);
    // Restarts for each chapter. Beginning at 0 also catches a negative first step.
    int previous = 0;
    for (size_t s = 0; s < tracks[c].Reward.size(); ++s) {
      int stars = tracks[c].Reward[s].starUnlock;
      if (stars < previous || stars > ConfigStarReward::kMostStarsOfChapter)
        faults.Add(file, "MapId[{}].Reward[{}]: starUnlock must rise and stay within {}", c, s,
                   ConfigStarReward::kMostStarsOfChapter);
      // Kept even when the step was faulted, so each step is measured against its direct
      // neighbour: 10, 5, 7 reports only the 5. Equal neighbours pass, and the upper limit is 15 x
      // 2 x 3 = 90.
      previous = stars;
    }
  }
}

void CheckHero(const HeroDataRecord& r, size_t id, std::set<std::string>& keys, Faults& faults) {
  constexpr auto file = "ConfigHeroData.json";
  // One entry for the hero before any rank-up and one for each rank-up, so MaxRank_CanUp 3 needs
  // 4. The max keeps a negative count from turning into a huge unsigned number. The gallery test
  // below uses integer division, so 4 forms call for a MaxLevel_UpRank from 39 to 48.
  const size_t rankUps = static_cast<size_t>(std::max(r.MaxRank_CanUp, 0)) + 1;
  // Longer lists pass; only missing entries are reported.
  auto needs = [&](size_t size, std::string_view list) {
    if (size < rankUps)
      faults.Add(file, "characterInfos[{}]: {} needs {} entries, one per rank-up count", id, list, rankUps);
  };
  needs(r.ranks.size(), "ranks");
  needs(r.skin_name.size(), "skin_name");
  needs(r.sprite_avatar.size(), "sprite_avatar");
  needs(r.sprite_avatar2.size(), "sprite_avatar2");
  needs(r.rankup.MAX_LEVELUP.size(), "rankup.MAX_LEVELUP");
  needs(r.rankup.MAX_KI.size(), "rankup.MAX_KI");
  needs(r.rankup.StoneRequire.size(), "rankup.StoneRequire");
  needs(r.rankup.VideoRequire.size(), "rankup.VideoRequire");
  if (r.feature_atlevel.empty()) faults.Add(file, "characterInfos[{}]: needs a first feature to gate the ultimate", id);
  for (size_t i = 1; i < r.feature_atlevel.size(); ++i)
    if (r.feature_atlevel[i].Level_Require < r.feature_atlevel[i - 1].Level_Require)
      faults.Add(file, "characterInfos[{}]: feature_atlevel must be ordered by Level_Require", id);
  // The set is shared by all heroes of one run. An empty key is reported before it reaches the
  // set, so two heroes without a key are two separate faults.
  if (r.saveKey.empty() || !keys.insert(r.saveKey).second)
    faults.Add(file, "characterInfos[{}]: saveKey must be set and unlike every other hero's", id);
  if (r.MaxLevel_UpRank > r.MaxLevel) faults.Add(file, "characterInfos[{}]: MaxLevel_UpRank is above MaxLevel", id);
  // The form gallery has a page for every ten levels of MaxLevel_UpRank + 1.
  if ((r.MaxLevel_UpRank + 1) / 10 != static_cast<int>(rankUps))
    faults.Add(file, "characterInfos[{}]: MaxLevel_UpRank {} gives the form gallery {} pages for {} forms", id,
               r.MaxLevel_UpRank, (r.MaxLevel_UpRank + 1) / 10, rankUps);
  // The roster's video mark promises the evolve dialog's count of videos.
  for (int k = 0; k < r.MaxRank_CanUp && k < static_cast<int>(std::min(r.ranks.size(), r.rankup.VideoRequire.size()));
       ++k) {
    // A rank whose enum value is 2 gives 2 * 10 - 5 = 15 videos. A requirement of 0 is accepted at
    // any rank. The loop stops at the shorter of the two lists, since their lengths were only
    // reported above.
    const int videos = r.rankup.VideoRequire[k], dialog = static_cast<int>(r.ranks[k]) * 10 - 5;
    if (videos != 0 && videos != dialog)
      faults.Add(file, "characterInfos[{}]: rankup.VideoRequire[{}] is {}; the evolve dialog asks {} videos", id, k,
                 videos, dialog);
  }
  // Stone kinds follow from the first rank alone, rising by one with each rank-up. A hero starting
  // at rank value 5 takes kinds 4, 5 and 6, and a fourth rank-up would ask for 7. Rank value 0
  // already fails at the first, with -1.
  for (int k = 0; k < r.MaxRank_CanUp && !r.ranks.empty(); ++k) {
    int stone = static_cast<int>(r.ranks[0]) + k - 1;
    if (stone < 0 || stone >= kStoneKinds)
      faults.Add(file, "characterInfos[{}]: rank-up {} would take stone kind {}; there are 0-6", id, k + 1, stone);
  }
}

void CheckCatalogue(const ConfigHeroData& heroes, Faults& faults) {
  if (heroes.characterInfos.empty()) faults.Add("ConfigHeroData.json", "has no heroes");
  // Lives across the loop so that a save key can be compared with those of all earlier heroes.
  std::set<std::string> keys;
  for (size_t id = 0; id < heroes.characterInfos.size(); ++id) {
    const CharacterInfo& hero = heroes.characterInfos[id];
    CheckHero(hero.heroDataRecord, id, keys, faults);
    if (hero.atkData.size() < GameConfig::MAX_ATK_COMBO)
      faults.Add("ConfigHeroData.json", "characterInfos[{}]: needs {} combo steps in atkData", id,
                 GameConfig::MAX_ATK_COMBO);
    // Created anew for each hero: hit names must be unique within a hero but may recur in another.
    std::set<HitDataIndexName> hits;
    for (const HitData& hit : hero.hitDataList)
      if (!hits.insert(hit.index).second)
        faults.Add("ConfigHeroData.json", "characterInfos[{}]: two hits named {}", id,
                   kHitIndexNames[size_t(hit.index)]);
  }
}

void CheckNames(const TextResources& resources, Faults& faults) {
  try {
    // The document stays in this scope because the players below point into it.
    JsonDocument names = ReadTableFile(resources, "text/newFakeUser.json");
    auto players = names.RootObjects();
    // Written to the lines directly, since Add would put tables/ before a file that lies under
    // text/.
    if (static_cast<int>(players.size()) < GameConfig::FLB_PLAYER_MAX)
      faults.lines.push_back(
          fmt::format("text/newFakeUser.json: the ladder needs {} names", GameConfig::FLB_PLAYER_MAX));
    // Fail throws, so only the first bad player is reported. A fault about too few names, added
    // before, is kept. The code's length is counted in bytes.
    for (const JsonFields& player : players)
      if (player.String("name").empty() || player.String("code").size() != 2)
        player.Fail("needs a name and a country code");
  } catch (const TableError& error) {
    // The error text already starts with the file's path.
    faults.lines.push_back(error.what());
  }
}

}  // namespace

std::vector<std::string> CheckTables(const ConfigDataManager& tables, const ConfigHeroData& heroes,
                                     const TextResources& resources) {
  Faults faults;
  CheckFighters(tables, resources, faults);
  CheckBattleMap(tables, faults);
  CheckAI(tables, faults);
  CheckGameModes(tables, faults);
  CheckPrices(tables, heroes, faults);
  CheckMissions(*tables.configDailyMission, "ConfigDailyMission.json", false, faults);
  // Tested outside CheckMissions because only the daily tasks need milestone gifts; the
  // achievements may leave the list empty.
  if (tables.configDailyMission->dailyTaskRewards.empty())
    faults.Add("ConfigDailyMission.json", "needs a gift for each daily-progress milestone");
  CheckMissions(*tables.configAchivement, "ConfigAchivement.json", true, faults);
  CheckTalents(tables, faults);
  CheckStarRewards(tables, faults);
  CheckCatalogue(heroes, faults);
  CheckNames(resources, faults);
  return faults.lines;
}

std::vector<std::string> LoadAndCheckTables(const TextResources& resources) {
  ConfigDataManager tables(resources);
  TableLoadResult result;
  // The outcome arrives through this callback, which copies it into the local result for the tests
  // after the loop.
  tables.Init([&](const TableLoadResult& loaded) { result = loaded; });
  // Plays the part of the game loop: loading advances through Step, and three steps must be
  // enough.
  for (int frame = 0; frame < 3; ++frame) tables.Step();
  // Looked at before IsLoaded, so a failed load is reported with its own message and not as an
  // unfinished one.
  if (!result.ok) return {result.error};
  if (!tables.IsLoaded()) return {"the tables did not finish loading in three frames"};
  // The catalogue reports a failure by throwing, unlike the tables above, so it is turned into a
  // single line here.
  try {
    auto heroes = ConfigHeroData::Load(resources);
    return CheckTables(tables, *heroes, resources);
  } catch (const TableError& error) {
    return {error.what()};
  }
}

}  // namespace skyrend
