/*
 * Checks the rules GameManager applies around a fight: opponent strength, rewards, random picks,
 * team slots and the switch between scenes and views. Match builds a manager over the shipped
 * tables, a four-hero catalogue, a fixed seed and a clock that the test moves. FakePort stands for
 * the rest of the game: the manager asks it for progress and reports wins to it, and the tests set
 * or read its fields directly. Many cases build a fresh Match so that completed levels and
 * counters do not carry over.
 */
#include "core/match/game_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/catalogue/hero_fixture.h"
#include "core/match/match_port.h"
#include "core/match/weighted_pick.h"
#include "core/tables/config_data_manager.h"
#include "engine/core/random.h"
#include "engine/time/clock.h"

namespace skyrend {
namespace {

// Plain fields answer the manager's questions, so a test sets up progress by assigning them.
struct FakePort final : MatchPort {
  // The key order is level, difficulty, map, unlike the map, level, difficulty order of Select;
  // swapping them would silently mark another level as completed.
  std::set<std::tuple<int, int, int>> completed;
  int levelCurrent = 5, mapCurrent = 0, round = 0, iap = 0, pvpWins = 0;
  std::map<std::pair<int, int>, int> bossRewards;
  // All nine entries are written out because entries left out of the list would be 0, not -1.
  std::array<int, kTalentCount> talents{-1, -1, -1, -1, -1, -1, -1, -1, -1};
  // std::less<> lets find take the string_view key without building a std::string.
  std::map<std::string, int, std::less<>> remote;

  bool GetCompletedLevel(int level, int dif, int map) const override { return completed.contains({level, dif, map}); }
  int LevelCurrent() const override { return levelCurrent; }
  int MapCurrent() const override { return mapCurrent; }
  int TournamentRound() const override { return round; }
  int GetBossModeRewardCount(int map, int dif) const override {
    // A const method cannot use operator[], and a pair that was never paid counts as 0.
    // AddBossModeRewardCount may use it, since a new entry starts at 0.
    auto found = bossRewards.find({map, dif});
    return found == bossRewards.end() ? 0 : found->second;
  }
  void AddBossModeRewardCount(int map, int dif) override { ++bossRewards[{map, dif}]; }
  void CountPvpWin() override { ++pvpWins; }
  int GetTalentLevel(ETalent talent) const override { return talents[static_cast<int>(talent)]; }
  int TotalIapPurchased() const override { return iap; }
  int RemoteInt(std::string_view key, int fallback) const override {
    auto found = remote.find(key);
    return found == remote.end() ? fallback : found->second;
  }
};

/// The match set-up over the shipped tables and a small hand-made catalogue.
struct Match {
  HeroFixture heroes{4};
  ConfigDataManager tables{FileResources(SKYREND_SOURCE_DIR "/assets")};
  FakePort port;
  engine::Random random{42};
  engine::ManualClock clock{engine::DateTime{2026, 1, 3, 12}.ToTicks()};  // a Saturday
  std::unique_ptr<GameManager> game;

  Match() {
    tables.Init(nullptr);
    // The tables load over several steps, so they are stepped before the manager is built on them.
    for (int frame = 0; frame < 3; ++frame) tables.Step();
    game = std::make_unique<GameManager>(heroes.store, tables, heroes.catalogue, port, random, clock);
  }
  void Select(int map, int level, int dif) {
    game->selection.map = map;
    game->selection.level = level;
    // Difficulty is set through the manager's own setter, while map and level are written straight
    // into the selection.
    game->dif(dif);
  }
};

TEST(GameManager, AILevelFollowsTheCampaignPosition) {
  Match m;
  // Map 2, level 7 gives 7, and the same place on difficulty 1 gives double, 14. Map 9, level 14
  // on difficulty 1 gives 29.
  const struct { int map, level, dif, ai; } cases[] = {{0, 0, 0, 0}, {2, 7, 0, 7}, {2, 7, 1, 14}, {9, 14, 1, 29}};
  for (const auto& c : cases) {
    m.Select(c.map, c.level, c.dif);
    m.game->SetEnemyAI();
    EXPECT_EQ(m.game->GetEnemyAILevel(), c.ai) << c.map << "/" << c.level;
  }
}

TEST(GameManager, TournamentRoundsSetTheAILevelOnceTheFirstLevelsAreBehind) {
  Match m;
  m.Select(2, 7, 0);
  // Stores the campaign level, 7, before the mode changes. Round 4 has no level of its own and
  // falls back to this value, as the last case shows.
  m.game->SetEnemyAI();
  m.game->gameMode = GameMode::TOURNAMENT;
  const struct {
    // With progress 1 the level is 0 even in round 3; from progress 2 on, rounds 0 to 3 give 5,
    // 10, 20 and 29.
    int progress, round, ai;
  } cases[] = {{1, 3, 0}, {2, 0, 5}, {2, 1, 10}, {2, 2, 20}, {2, 3, 29}, {2, 4, 7}};
  for (const auto& c : cases) {
    m.port.levelCurrent = c.progress;
    m.port.round = c.round;
    EXPECT_EQ(m.game->GetEnemyAILevel(), c.ai) << c.progress << "/" << c.round;
  }
}

TEST(CampaignRewards, CoinsGrowWithPositionAndShrinkOnReplay) {
  // A replay pays a tenth, 9100 to 910, and difficulty 1 pays 1.3 times as much, 9100 to 11830.
  const struct {
    int map, level, dif;
    bool completed;
    int coins;
  } cases[] = {
      {2, 3, 0, false, 9100},
      {2, 3, 0, true, 910},
      {2, 3, 1, false, 11830},
      {0, 0, 1, false, 1949},  // 1500 x 1.3 falls just short of 1950 in single precision
  };
  for (const auto& c : cases) {
    Match m;
    m.Select(c.map, c.level, c.dif);
    if (c.completed) m.port.completed.insert({c.level, c.dif, c.map});
    EXPECT_EQ(m.game->GetCoinReward(c.level, c.map), c.coins);
  }
  Match remote;
  // A remote value replaces the base amount, so the first level pays exactly 100.
  remote.port.remote["base_CoinWin"] = 100;
  EXPECT_EQ(remote.game->GetCoinReward(0, 0), 100);
}

TEST(CampaignRewards, GemsAndFragmentsComeWithTheFirstWin) {
  Match m;
  EXPECT_EQ(m.game->GetGemReward(3, 0), 20);
  EXPECT_EQ(m.game->GetGemReward(9, 0), 50);
  EXPECT_EQ(m.game->GetHeroReward(3, 0), 2);
  // This records level 9 of map 0 as won, after which both its gems and its fragments drop to 0.
  m.port.completed.insert({9, 0, 0});
  EXPECT_EQ(m.game->GetGemReward(9, 0), 0);
  EXPECT_EQ(m.game->GetHeroReward(9, 0), 0);
  m.game->gameMode = GameMode::TOURNAMENT;
  EXPECT_EQ(m.game->GetGemReward(0, 1), 50);
  m.game->gameMode = GameMode::PVP;
  EXPECT_EQ(m.game->GetGemReward(4, 1), 20);
  EXPECT_TRUE(m.game->isFinalBoss(0));
}

TEST(RunRewards, SurvivalPaysByOpponentsBeaten) {
  Match m;
  m.game->gameMode = GameMode::SURVIVAL;
  // Fixing the table's reward at 100 makes the factors readable: nothing for no wins, half for
  // one, then 2, 4 and 6 times the reward.
  m.tables.configGameMode->GetRecord(static_cast<int>(GameMode::SURVIVAL))->reward = 100;
  const int expected[] = {0, 50, 200, 400, 600};
  for (int beaten = 0; beaten <= 4; ++beaten) {
    EXPECT_EQ(m.game->GetZenieReward(), expected[beaten]) << beaten;
    // Runs after the check, so the loop index equals the number of opponents beaten when the
    // reward is read.
    m.game->NextEnemy();
  }
  m.game->ClearToMenu();
  EXPECT_TRUE(m.game->ArcadeLastEnemy().empty());
  m.game->gameMode = GameMode::ARCADE;
  EXPECT_EQ(m.game->GetZenieReward(), m.tables.configGameMode->GetRecord(0)->reward);
}

TEST(RunRewards, ARunDrawsEachOpponentOnceAndEndsAfterFour) {
  Match m;
  m.game->player(3);
  std::set<int> seen;
  for (int fight = 0; fight < 4; ++fight) {
    EXPECT_FALSE(m.game->CheckEndSurvivalMode());
    EXPECT_NE(m.game->npc(), 3);
    m.game->NextEnemy();
    EXPECT_EQ(m.game->defaultViewIndex, ViewIndex::PrepareFightView);
  }
  EXPECT_TRUE(m.game->CheckEndSurvivalMode());
  const auto& beaten = m.game->ArcadeLastEnemy();
  // The opponent standing after the fourth win must not be one of those already beaten.
  EXPECT_EQ(std::count(beaten.begin(), beaten.end(), m.game->npc()), 0);
  EXPECT_LT(m.game->map, static_cast<int>(m.tables.configBattleMap->records.size()));
}

TEST(PvpRewards, ScoreHalvesForTimeAndHealth) {
  const struct {
    float time, hp, maxHP;
    // A quick win at full health scores 50. With 50 of 1000 health left it drops to 26, so health
    // alone costs 24. In the last case health is full yet the score is still 26: the amount of
    // health counts as well as the share. Time works the other half, taking 6 points at 120.
    int score;
  } cases[] = {{120, 1000, 1000, 44}, {30, 1000, 1000, 50}, {30, 50, 1000, 26}, {400, 40, 1000, 2}, {60, 50, 50, 26}};
  for (const auto& c : cases) {
    Match m;
    EXPECT_EQ(m.game->GetPvpWinReward(c.time, c.hp, c.maxHP).pvpWinScore, c.score) << c.time << " " << c.hp;
  }
  Match m;
  m.game->gameMode = GameMode::PVP;
  m.game->selection.pvpMap = 3;
  m.game->selection.map = 7;
  PVPReward reward = m.game->GetPvpWinReward(100, 500, 1000);
  ASSERT_EQ(reward.listRewards.size(), 2u);
  EXPECT_EQ(reward.listRewards[0].rewardType, CurrencyType::GEM);
  EXPECT_EQ(reward.listRewards[0].value, 80);
  EXPECT_EQ(reward.listRewards[1].rewardType, CurrencyType::ZENIE);
  EXPECT_EQ(reward.listRewards[1].value, 4000);
  // Asking for the reward also counts the win through the port, so it should be asked for once per
  // fight. The wins of the loop above went to other Match objects.
  EXPECT_EQ(m.port.pvpWins, 1);
}

TEST(BossRewards, GemBonusComesAtMostThreeTimesPerChapterAndDifficulty) {
  Match m;
  int paid = 0;
  // The bonus is random, so it is drawn often enough to reach the limit. The manager keeps the
  // count through the port, under map 2 and difficulty 0; once it stands at 3 the remaining draws
  // give 0.
  for (int draw = 0; draw < 200; ++draw) {
    int gems = m.game->GetGem3vs3Reward(2);
    EXPECT_TRUE(gems == 0 || gems == 150);
    paid += gems > 0;
  }
  EXPECT_EQ(paid, 3);
  EXPECT_EQ(m.port.GetBossModeRewardCount(2, 0), 3);
}

TEST(WeightedPick, WalksTheWeightsInOrder) {
  // r is a share of the total weight. Here the total is 100, so 0.599 falls within the first 60,
  // 0.6 is already the second entry and 0.95 lies in the last ten. An r of 1 is past the end and
  // returns the fallback, -7.
  const int stones[] = {60, 30, 10};
  // A zero weight has no width, so even r = 0 passes over index 0 and lands on 1.
  const int gap[] = {0, 5, 0};
  const struct {
    std::span<const int> weights;
    float r;
    int index;
  } cases[] = {{stones, 0, 0},  {stones, 0.599f, 0}, {stones, 0.6f, 1}, {stones, 0.95f, 2},
               {stones, 1, -7}, {gap, 0, 1},         {gap, 0.999f, 1}};
  for (const auto& c : cases) EXPECT_EQ(WeightedPick(c.weights, c.r, -7), c.index) << c.r;
}

TEST(Pickers, SalePackSkipsWhatWasBought) {
  Match m;
  for (int i = 0; i <= 10; ++i) m.heroes.store.SetInt("combo.pack" + std::to_string(i), 1);
  m.heroes.store.SetInt("OnBuyPackGem", 4);
  EXPECT_EQ(m.game->RandomSalePack(), 0);
  m.port.iap = 1;
  EXPECT_EQ(m.game->RandomSalePack(), -1);
  m.heroes.store.SetInt("combo.pack4", 0);
  // With only pack4 free the answer is 2, so the result is not the number in the store key.
  EXPECT_EQ(m.game->RandomSalePack(), 2);
}

TEST(Pickers, NeverDrawAZeroWeight) {
  Match m;
  // Heroes 0 and 2 are now owned, which leaves 1 and 3 as the only heroes to unlock. POWER is set
  // to its highest level for the same reason: what is finished must not be drawn.
  m.heroes.Record(0).setUnlocked();
  m.heroes.Record(2).setUnlocked();
  m.port.talents[static_cast<int>(ETalent::POWER)] = m.tables.configTalentData->GetTalentMaxLevel(ETalent::POWER);
  for (int draw = 0; draw < 100; ++draw) {
    EXPECT_NE(m.game->RandomHeroConvert(2), 2);
    int unlock = m.game->RandomHeroUnlock();
    EXPECT_TRUE(unlock == 1 || unlock == 3);
    EXPECT_NE(m.game->RandomTalentID(), ETalent::POWER);
    EXPECT_LT(m.game->RandomStoneEpic(), 7);
  }
}

TEST(TeamSlots, PvpBackupRestoresOnlyWhatWasCached) {
  Match m;
  m.game->player(2);
  m.game->player2(1);
  // Nothing has been cached yet, so restoring must leave the team alone rather than copy empty
  // slots over it.
  m.game->UnCachePlayerPvp();
  EXPECT_EQ(m.game->player(), 2);
  EXPECT_EQ(m.game->player2(), 1);
  EXPECT_EQ(m.game->player3(), -1);
  m.game->CachePlayerPrePvp();
  m.game->player(3);
  m.game->UnCachePlayerPvp();
  EXPECT_EQ(m.game->player(), 2);
  EXPECT_EQ(m.game->player2(), 1);
  // Restoring also empties the cache, so the saved team is used once.
  EXPECT_EQ(m.game->cacheP(), -1);
  EXPECT_EQ(m.game->cacheP2(), -1);
}

TEST(TeamSlots, NewHeroMarksAndTheWeekend) {
  Match m;
  EXPECT_FALSE(m.game->IsNewHero(13));
  EXPECT_TRUE(m.game->IsNewHero(14));
  m.game->ViewHero(14);
  EXPECT_FALSE(m.game->IsNewHero(14));
  EXPECT_TRUE(m.game->isWeekend());
  // Moves the clock from Saturday to a Monday; the weekend is worked out from the clock at each
  // call.
  m.clock.SetLocal(engine::DateTime{2026, 1, 5, 12}.ToTicks());
  EXPECT_FALSE(m.game->isWeekend());
  EXPECT_FALSE(m.game->isHasX2Gem());
  m.heroes.store.SetInt("packgemx23", 1);
  EXPECT_TRUE(m.game->isHasX2Gem());
}

TEST(MatchFlow, TheMenuSceneOpensTheChosenScreenOnce) {
  Match m;
  std::vector<std::pair<ViewIndex, bool>> asked;
  auto connection = m.game->OnSwitchView.Connect(
      [&](ViewIndex view, std::shared_ptr<ViewParams> params) { asked.emplace_back(view, params != nullptr); });
  m.game->ClearToMenu(ViewIndex::TournamentView, std::make_shared<ViewParams>());
  // Loading the battle scene must neither open the view nor use up its parameters. The first menu
  // load hands them over; the second asks for the same view with null.
  m.game->OnLevelFinishedLoading(SceneIndex::Battle);
  m.game->OnLevelFinishedLoading(SceneIndex::MenuScene);
  m.game->OnLevelFinishedLoading(SceneIndex::MenuScene);
  EXPECT_EQ(asked, (std::vector<std::pair<ViewIndex, bool>>{{ViewIndex::TournamentView, true},
                                                            {ViewIndex::TournamentView, false}}));
}

TEST(MatchFlow, CampaignLevelsTakeTheirOpponentsFromTheMap) {
  Match m;
  m.Select(1, 14, 0);
  m.game->gameMode = GameMode::VERSUS;
  // Reads the opponents from the node at map 1, level 14, so the selection has to be made first.
  m.game->SetCurrentLevelNPC();
  const NPCLevelNode& node = m.tables.configBattleMap->npcLevelGroups[1].npcLevelNodes[14];
  EXPECT_EQ(m.game->npc(), node.npc);
  EXPECT_EQ(m.game->npc3, node.npc3);
  std::vector<ViewIndex> asked;
  auto connection = m.game->OnSwitchView.Connect([&](ViewIndex view, auto) { asked.push_back(view); });
  m.game->OnPlay();
  EXPECT_EQ(asked, std::vector<ViewIndex>{ViewIndex::PrepareFightView});
  EXPECT_EQ(m.game->npc(), node.npc);  // a campaign fight keeps the map's opponents
  OpponentScaling scaling = m.game->MakeOpponentScaling(900, 4);
  EXPECT_TRUE(scaling.boss);
  // Positions run on across maps: 1 x 15 + 14 = 29.
  EXPECT_EQ(scaling.Position(), 29);
  // Compares addresses: the scaling points at the catalogue's own record, not at a copy.
  EXPECT_EQ(scaling.leaderRecord, &m.heroes.Record(0));
}

}  // namespace
}  // namespace skyrend
