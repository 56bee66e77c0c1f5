/*
 * Builds the store on the shipped tables and checks that a fresh save takes its sizes and hero ids
 * from them. Tables and heroes load first, then the store and match objects are linked, and only
 * then is the save loaded and the clock started. Two actions at the end follow a spend and a match
 * win through to their achievements.
 */
#include <gtest/gtest.h>

#include "core/catalogue/config_hero_data.h"
#include "core/data/store_adapters.h"
#include "core/match/game_manager.h"
#include "core/tables/config_data_manager.h"
#include "store_world.h"

namespace skyrend::testing {

// The store on the game's own tables, wired as start-up wires it.
TEST(StoreWithTables, AFreshSaveFollowsTheGamesTables) {
  auto resources = FileResources(std::filesystem::path(SKYREND_SOURCE_DIR) / "assets");
  ConfigDataManager tables(resources);
  bool loaded = false;
  tables.Init([&](const TableLoadResult& result) { loaded = result.ok; });
  // Some tables load in later frames, so Step has to be called; the limit of ten keeps a failed
  // load from looping forever.
  for (int frame = 0; frame < 10 && !loaded; ++frame) tables.Step();
  ASSERT_TRUE(loaded);
  auto heroes = ConfigHeroData::Load(resources);

  Install install;
  engine::SettingsStore store(install.disk);
  engine::Random random(3);
  TrueTime clock(install.device, store);
  ProfileAssistant profile(clock, store, "device-1");
  TablesForStore links(tables, *heroes);
  // links is passed twice, once as the source of table sizes and once as the picker of heroes.
  DataManager data({store, install.device, random, links, links, profile, clock});
  StoreMatchPort port(data, nullptr);
  GameManager match(store, tables, *heroes, port, random, install.device);
  // Set afterwards because of a circle: the match needs the port, the port needs data, and data
  // needs links.
  links.SetMatch(match);
  data.LoadSaveGameData();
  clock.Start();

  EXPECT_EQ(data.achievementData.achievementDataNotes.size(), tables.configAchivement->records.size());
  for (int chapter = 0; chapter < DataManager::kChapters; ++chapter)
    EXPECT_EQ(data.rewardStar[chapter].lstCell.size(), tables.configStarReward->MapId[chapter].Reward.size());
  ASSERT_EQ(data.fragmentData.CoutLst(), 6);
  for (auto& offer : data.fragmentData.listFragment) EXPECT_LT(offer.heroId, heroes->Count());
  for (auto& node : data.tournamentData.rounds[0].nodes) EXPECT_LT(node.CharId, heroes->Count());

  data.SpendZeni(250, "test");  // coins spent count toward their achievement
  auto* spent = GetAchievement(data, ConfigDailyMissionRecord::TypeMission::USINGMONNEY);
  ASSERT_NE(spent, nullptr);
  EXPECT_EQ(spent->number, 250);
  // The spend is not refused for lack of coins: from 0 the balance goes to -250.
  EXPECT_EQ(data.zeni(), -250);
  port.CountPvpWin();
  auto* pvp = GetAchievement(data, ConfigDailyMissionRecord::TypeMission::PLAY_MODE_PVP);
  ASSERT_NE(pvp, nullptr);
  EXPECT_EQ(pvp->number, 1);
}

}  // namespace skyrend::testing
