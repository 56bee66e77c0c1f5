/*
 * Loads the game's tables from the shipped files, then again with files replaced or records
 * damaged. Loading starts in Init and goes on with one Step per frame until a single callback
 * reports success or the first error. Hero definitions are read separately, and the checker then
 * compares both sets and returns one line of text for each fault.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/catalogue/config_hero_data.h"
#include "core/tables/config_data_manager.h"
#include "core/tables/json_fields.h"
#include "core/tables/table_checker.h"

namespace skyrend {
namespace {

/// The shipped tables, with some files taken away or replaced.
struct Resources {
  // Replaced files win over the real ones, and an entry holding nullopt makes the file look
  // missing. The reader keeps a pointer to this object, so the object must outlive every table
  // manager that was given it.
  TextResources real = FileResources(SKYREND_SOURCE_DIR "/assets");
  std::map<std::string, std::optional<std::string>, std::less<>> changed;
  TextResources Reader() {
    return [this](std::string_view path) {
      auto found = changed.find(path);
      return found != changed.end() ? found->second : real(path);
    };
  }
};

TEST(ConfigDataManager, LoadsSevenTablesAtOnceAndCallsBackOnTheThirdFrame) {
  Resources files;
  ConfigDataManager tables(files.Reader());
  int calls = 0;
  tables.Init([&](const TableLoadResult& result) {
    EXPECT_TRUE(result.ok) << result.error;
    ++calls;
  });
  // Init alone loads these. The first Step brings the achievements, the star rewards are still
  // absent then, and the third Step calls back. The fourth shows that the callback is not
  // repeated.
  EXPECT_TRUE(tables.configTalentData && tables.configDailyMission && tables.configBattleMap);
  EXPECT_FALSE(tables.configAchivement);
  tables.Step();
  EXPECT_TRUE(tables.configAchivement);
  EXPECT_FALSE(tables.configStarReward);
  tables.Step();
  EXPECT_EQ(calls, 0);
  tables.Step();
  tables.Step();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(tables.IsLoaded());
}

TEST(ConfigDataManager, AMissingOrBrokenTableEndsLoadingWithItsName) {
  // The rows go from no file at all, through text that is not JSON, to JSON with a field missing,
  // an unknown enum name and the wrong outer type. The message must lead to the file, and for a
  // bad record to its index as well.
  const struct {
    const char* file;
    std::optional<std::string> text;
    const char* message;
  } cases[] = {
      {"tables/ConfigAI.json", std::nullopt, "tables/ConfigAI.json: missing"},
      {"tables/ConfigAI.json", "{\"records\": [", "tables/ConfigAI.json: not JSON"},
      {"tables/ConfigAI.json", R"({"records": [{"id": 0}]})",
       "tables/ConfigAI.json.records[0]: missing field \"diffcult\""},
      {"tables/ConfigFighter.json", R"({"records": [{"name_show": "X", "rank": "Z"}]})",
       "tables/ConfigFighter.json.records[0]: \"rank\" is \"Z\", which is none of F, D"},
      {"tables/ConfigStarReward.json", "[]", "tables/ConfigStarReward.json: expected an object"},
  };
  for (const auto& c : cases) {
    Resources files;
    files.changed[c.file] = c.text;
    ConfigDataManager tables(files.Reader());
    // Collected in a list so that a second callback, or none at all, shows up as a wrong size.
    // Five frames are more than a good load needs.
    std::vector<TableLoadResult> results;
    tables.Init([&](const TableLoadResult& result) { results.push_back(result); });
    for (int frame = 0; frame < 5; ++frame) tables.Step();
    ASSERT_EQ(results.size(), 1u) << c.file;
    EXPECT_FALSE(results[0].ok);
    EXPECT_NE(results[0].error.find(c.message), std::string::npos) << results[0].error;
    EXPECT_EQ(tables.phase(), ConfigDataManager::Phase::Failed);
    // Tables later in the order are never read once one has failed.
    if (std::string_view(c.file) == "tables/ConfigAI.json") {
      EXPECT_FALSE(tables.configGameMode);
    }
  }
}

TEST(ConfigHeroData, ADefinitionKeepsItsDefaultsForWhatItLeavesOut) {
  Resources files;
  // The name plain is looked up as AI_plain.json. Defaults apply inside nested objects too:
  // kameData gives only its cost and projectile here, so its anim and flashDelta must keep their
  // own values.
  files.changed["tables/CharacterInfo/AI_plain.json"] = R"({
    "skeletonAsset": "plain", "maxHP": 700, "moveSpd": [190, 130], "kiColor": "#ff7a28", "ghostColor": "#8c124099",
    "kameData": {"kiCost": 40, "projectile": {"template": "beam", "offset": [60, 20]}},
    "hitDataList": [{"index": "KAME_END", "hitType": "Broken", "hitDirection": "Vertical", "dame": 90, "hitSound": "HIT_5"}],
    "soundData": [{"soundIndex": "JUMP", "clip": "sfx/jump"}]})";
  CharacterInfo plain = ConfigHeroData::LoadOpponent(files.Reader(), "plain");
  EXPECT_FLOAT_EQ(plain.coolDownKame, 5);
  EXPECT_EQ(plain.animIdle, "idle_3_1");
  EXPECT_EQ(plain.kameData.anim, "Skill_Ultimate_1");
  EXPECT_FLOAT_EQ(plain.kameData.flashDelta, 10);
  EXPECT_FLOAT_EQ(plain.kameData.kiCost, 40);
  EXPECT_EQ(plain.kameData.projectile.templateName, "beam");
  EXPECT_FLOAT_EQ(plain.kameData.projectile.offset.y, 20);
  EXPECT_EQ(plain.phiTieuData.anim1, "Normal_Skill_1");
  // The last two hex digits are the alpha: 0x99 is 153, and 153 / 255 = 0.6.
  EXPECT_FLOAT_EQ(plain.ghostColor.a, 0x99 / 255.f);
  EXPECT_EQ(plain.hitDataList.at(0).hitDirection, HitDirection::Vertical);
  EXPECT_FLOAT_EQ(plain.soundData.at(0).volume, 0.7f);
  // Defaults fill in missing fields, not a missing file: that throws.
  EXPECT_THROW(ConfigHeroData::LoadOpponent(files.Reader(), "nobody"), TableError);
}

TEST(ShippedTables, LoadAndPassTheChecker) {
  // The path is relative, so this test has to run from the folder that holds assets. Each fault is
  // added as its own failure, so one run lists them all.
  auto faults = LoadAndCheckTables(FileResources("assets"));
  for (const auto& fault : faults) ADD_FAILURE() << fault;
  auto heroes = ConfigHeroData::Load(FileResources("assets"));
  EXPECT_EQ(heroes->Count(), 37);
}

TEST(TableChecker, NamesTheFileAndRecordOfAFault) {
  auto resources = FileResources("assets");
  ConfigDataManager tables(resources);
  tables.Init(nullptr);
  // Three steps finish the load; the damage below is done to the tables in memory, so the shipped
  // files stay as they are.
  for (int frame = 0; frame < 3; ++frame) tables.Step();
  ASSERT_TRUE(tables.IsLoaded());
  auto heroes = ConfigHeroData::Load(resources);

  tables.configBattleMap->npcLevelGroups[3].npcLevelNodes.pop_back();
  tables.configBattleMap->npcLevelGroups[0].npcLevelNodes[2].npc3 = 80;
  // The swap is reported at records[1], the first row whose id is lower than the one before it.
  std::swap(tables.configGameMode->records[0], tables.configGameMode->records[1]);
  // One edit, two faults: row 5 no longer counts as a plain enemy, and listHeroRank, built during
  // loading, does not include it.
  tables.configFighterNPC->records[5].level_data = tables.configFighterNPC->records[30].level_data;
  tables.configAI->records.pop_back();
  tables.configAI->records[12].melee_rate = 0;
  heroes->characterInfos[4].heroDataRecord.ranks.resize(2);
  heroes->characterInfos[5].atkData.pop_back();
  // Heroes 6 and 7 now share a key, and the fault names the later of the two.
  heroes->characterInfos[6].heroDataRecord.saveKey = heroes->characterInfos[7].heroDataRecord.saveKey;
  heroes->characterInfos[8].heroDataRecord.MaxLevel_UpRank = 20;
  heroes->characterInfos[2].heroDataRecord.rankup.VideoRequire[1] = 20;
  auto& steps = tables.configHeroUpgrade->records[0].upgradeCosts;
  steps[1].cost[0].LevelRequire = 3;  // above the step after it, and too late for the first hero's ultimate
  // Done after the edit to step 1, which remains among the 30 steps kept, so its two faults are
  // reported along with the short list.
  steps.resize(30);

  auto faults = CheckTables(tables, *heroes, resources);
  const char* expected[] = {
      "tables/ConfigBattleMap.json: npcLevelGroups[3]: has 14 levels, needs 15",
      "tables/ConfigBattleMap.json: npcLevelGroups[0].npcLevelNodes[2]: opponent 80 is not in ConfigFighter.json",
      "tables/ConfigGameMode.json: records[1]: ids must be sorted",
      "tables/ConfigFighter.json: records[5]: ids 0-22 are drawn as plain enemies",
      "tables/ConfigFighter.json: listHeroRank does not list",
      "tables/ConfigAI.json: has 29 rows",
      "tables/ConfigAI.json: records[12]: is tamer than the level below it",
      "tables/ConfigHeroData.json: characterInfos[4]: ranks needs 3 entries",
      "tables/ConfigHeroData.json: characterInfos[5]: needs 4 combo steps",
      "tables/ConfigHeroData.json: characterInfos[7]: saveKey must be set",
      "tables/ConfigHeroData.json: characterInfos[8]: MaxLevel_UpRank 20 gives the form gallery 2 pages for 3 forms",
      "tables/ConfigHeroData.json: characterInfos[2]: rankup.VideoRequire[1] is 20; the evolve dialog asks 25 videos",
      "tables/ConfigHeroUpgrade.json: records[0]: has 30 level-up steps; heroes reach level 49",
      "tables/ConfigHeroUpgrade.json: records[0].upgradeCosts[2]: asks for less campaign progress than the step before",
      "tables/ConfigHeroUpgrade.json: records[0].upgradeCosts[1]: the first hero could not reach its ultimate by its",
  };
  // Only the start of a line is compared, so the wording after the named place may change freely.
  for (const char* line : expected)
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](auto& f) { return f.starts_with(line); })) << line;
  // With every expected line found, an equal count shows that the damage caused no further faults.
  EXPECT_EQ(faults.size(), std::size(expected));
}

}  // namespace
}  // namespace skyrend
