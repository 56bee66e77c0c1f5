/*
 * Checks the random choice of fighters: heroes by rank window, and opponents for the arena levels.
 * Results are random, so the tests look at the sets of values drawn and at rules that hold for any
 * draw.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/tables/arena_tables.h"
#include "engine/core/random.h"

namespace skyrend {
namespace {

ConfigFighter FightersOfRanks(std::vector<ERank> ranks) {
  ConfigFighter fighters;
  // A plain enemy always takes row 0, so the heroes start at index 1.
  fighters.records.push_back({.name_show = "GRUNT", .rank = ERank::O, .level_data = "enemy_grunt"});
  for (ERank rank : ranks) fighters.records.push_back({.name_show = "HERO", .rank = rank});
  fighters.listHeroRank = fighters.BuildListHeroRank();
  return fighters;
}

TEST(ConfigFighter, ListHeroRankLeavesOutPlainEnemies) {
  auto fighters = FightersOfRanks({ERank::C, ERank::A});
  // Pairs of row index and rank value: C is 2 and A is 4.
  EXPECT_EQ(fighters.listHeroRank, (std::vector<HeroRank>{{1, 2}, {2, 4}}));
}

TEST(ConfigFighter, RankPickersKeepToTheirWindow) {
  auto fighters = FightersOfRanks({ERank::F, ERank::D, ERank::B, ERank::A, ERank::AA, ERank::S});
  std::set<int> up, near;
  // With so many draws, each rank in a window is all but certain to turn up. (3, 0) allows ranks
  // up to 3, and (3, 2) allows 1 to 5; rank 2 is in neither result because no fighter has it.
  for (int draw = 0; draw < 200; ++draw) {
    up.insert(fighters.GetRandomHeroRankUp(3, 0).heroRank);
    near.insert(fighters.GetRandomHeroRank(3, 2).heroRank);
  }
  EXPECT_EQ(up, (std::set<int>{0, 1, 3}));
  EXPECT_EQ(near, (std::set<int>{1, 3, 4, 5}));
  // With only plain enemies there is no hero to draw, and the pair 0, 0 comes back.
  EXPECT_EQ(FightersOfRanks({ERank::O}).GetRandomHeroRank(3, 2), HeroRank(0, 0));
}

TEST(ConfigBattleMap, RandomOpponentsNeverRepeatWithinOrAcrossNeighbouringLevels) {
  ConfigBattleMap arenas;
  arenas.randomNPC = true;
  arenas.npcLevelGroups.resize(2);
  for (auto& group : arenas.npcLevelGroups)
    for (int level = 0; level < 15; ++level) group.npcLevelNodes.emplace_back(level % 23, 0, 0);
  engine::Random random(11);
  arenas.OnRandomNPC(random);
  EXPECT_FALSE(arenas.randomNPC);
  for (const auto& group : arenas.npcLevelGroups) {
    const NPCLevelNode* previous = nullptr;
    for (const auto& node : group.npcLevelNodes) {
      std::set<int> ids{node.npc, node.npc2, node.npc3};
      EXPECT_EQ(ids.size(), 3u);
      // The set is sorted, so checking the largest id covers all three.
      EXPECT_LT(*ids.rbegin(), 23);
      if (previous) {
        // Only npc2 and npc3 are held against the level before; npc is not compared.
        for (int id : {previous->npc, previous->npc2, previous->npc3}) {
          EXPECT_NE(node.npc2, id);
          EXPECT_NE(node.npc3, id);
        }
      }
      previous = &node;
    }
  }
}

}  // namespace
}  // namespace skyrend
