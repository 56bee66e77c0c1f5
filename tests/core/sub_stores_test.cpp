/*
 * Checks the smaller stores behind DataManager: tournament, battle pass, talents, piggy bank and
 * star rewards. The fixture boots a World on a fresh install and gives the first round known
 * fighter ids. Tests then call DataManager and read the public data it changed, stepping the world
 * only where the written save matters.
 */
#include <gtest/gtest.h>

#include "store_world.h"

namespace skyrend::testing {

namespace {

struct SubStores : ::testing::Test {
  SubStores() {
    world.Boot();
    auto& first = data.tournamentData.rounds[0].nodes;
    // Ids equal to 100 plus the place let a later round show who came from where.
    for (size_t i = 0; i < first.size(); ++i) first[i].CharId = 100 + static_cast<int>(i);
  }
  std::vector<int> Fighters(int round) const {
    std::vector<int> ids;
    for (auto& node : data.tournamentData.rounds[round].nodes) ids.push_back(node.CharId);
    return ids;
  }
  Install install;
  World world{install.disk, install.device};
  DataManager& data = world.data;
};

}  // namespace

TEST_F(SubStores, AWinMovesThePlayerAndTheOtherWinnersOnAndIsSaved) {
  data.OnWinTournament();
  auto& bracket = data.tournamentData;
  EXPECT_EQ(bracket.roundCurrent, 1);
  EXPECT_TRUE(bracket.rounds[1].unlock);
  const auto next = Fighters(1);
  EXPECT_EQ(next[0], 100);
  // Places 2k and 2k+1 meet, and the winner takes place k of the next round. For k = 1 that is
  // fighter 102 against 103, so next[1] is 102 if place 2 won and 103 otherwise. Place 0 is the
  // player, checked above.
  for (int k = 1; k < 8; ++k) {
    const auto& pair = bracket.rounds[0].nodes;
    EXPECT_NE(pair[2 * k].isWin, pair[2 * k + 1].isWin);
    EXPECT_EQ(next[k], pair[2 * k].isWin ? 102 + 2 * (k - 1) : 103 + 2 * (k - 1)) << k;
  }
  world.EndStep();
  EXPECT_NE(world.Stored("tournament.data").find(R"("roundCurrent":1)"), std::string::npos);

  // These two wins take the round from 1 to 3, which leaves only the final.
  data.OnWinTournament();
  data.OnWinTournament();
  const auto round0 = Fighters(0);
  data.OnWinTournament();  // the final: nowhere left to move, round 0 is full
  EXPECT_EQ(bracket.roundCurrent, 4);
  EXPECT_EQ(Fighters(0), round0);
  data.OnWinTournament();  // after the end nothing moves and nothing breaks
  EXPECT_EQ(bracket.roundCurrent, 4);
}

// The player wins round 0 and loses in round 1. The rest is played out at once: in rounds 1 to 3
// place 0 loses to place 1, and isUser is set on place 0 only in round 1, the last one the player
// reached.
TEST_F(SubStores, ALossPlaysTheRestOutWithoutThePlayer) {
  data.OnWinTournament();
  data.OnLoseTournament();
  auto& rounds = data.tournamentData.rounds;
  EXPECT_EQ(data.tournamentData.roundCurrent, 5);
  for (int r = 1; r < 4; ++r) {
    EXPECT_TRUE(rounds[r].unlock) << r;
    EXPECT_FALSE(rounds[r].nodes[0].isWin) << r;
    EXPECT_TRUE(rounds[r].nodes[1].isWin) << r;
    EXPECT_EQ(rounds[r].nodes[0].isUser, r == 1) << r;
  }
  EXPECT_NE(Fighters(3)[0], -1);
}

TEST_F(SubStores, BattlePassPointsAreCapped) {
  int checks = 0;
  auto check = data.OnCheckBattlePass.Connect([&] { ++checks; });
  data.AddBattlePassProgress();
  EXPECT_EQ(data.GetBattlePassProgress(), 50);  // locked: nothing, no message
  data.UnlockBattlePass();
  data.AddBattlePassProgress();
  EXPECT_EQ(checks, 1);
  data.AddBattlePassProgress(939);
  // Placed just under the daily limit: 190 + 25 would be 215 and is cut to 200. The total is cut
  // to 1000 in the same way, and a negative daily amount is ignored.
  data.battlePassData.dailyProgress = 190;
  data.AddBattlePassDailyProgress(25);
  EXPECT_EQ(data.GetBattlePassProgress(), 1000);
  EXPECT_EQ(data.BattlePassDailyProgress(), 200);
  data.AddBattlePassDailyProgress(-5);
  EXPECT_EQ(data.BattlePassDailyProgress(), 200);

  // 1000 - 951 leaves 49, one short of the first reward; the next point makes 50 and opens it.
  data.AddBattlePassProgress(-951);
  EXPECT_FALSE(data.CanClaimBattlePass(0));
  data.AddBattlePassProgress(1);
  EXPECT_TRUE(data.CanClaimBattlePass(0));
  data.ClaimBattlePass(19);
  // Rewards end at index 19, so claiming 20 is ignored. The paid claim on 19 leaves the free one
  // unclaimed.
  data.ClaimBattlePass(20);
  EXPECT_TRUE(data.isClaimedBattlePass(19));
  EXPECT_FALSE(data.isClaimedBattlePass(20));
  EXPECT_FALSE(data.isClaimedBattleFree(19));
  // Asking changes the answer: the first call returns true and uses it up.
  EXPECT_TRUE(data.IsFirstViewBattlePass());
  EXPECT_FALSE(data.IsFirstViewBattlePass());
}

TEST_F(SubStores, TalentSlotsGrowToTheTableAndUpgradesCountEvenOffTheBoard) {
  world.tables.maxTalents = 2;
  for (int i = 0; i < 3; ++i) data.AddSlotTalentUpgrade();
  EXPECT_EQ(data.talentData.upgradeSlot, 2);
  EXPECT_TRUE(data.CanUpgradeTalent());
  data.UpgradeTalent(ETalent::RECOVER);
  // Talent 12 is not on the board, yet the upgrade still uses a slot. Levels start at 0 after one
  // upgrade, and -1 means no level.
  data.UpgradeTalent(static_cast<ETalent>(12));
  EXPECT_EQ(data.GetTalentLevel(ETalent::RECOVER), 0);
  EXPECT_EQ(data.GetTalentLevel(static_cast<ETalent>(12)), -1);
  EXPECT_EQ(data.GetTalentUpgradeCount(), 2);
  EXPECT_TRUE(data.IsMaxUpgradeTalent());
  EXPECT_FALSE(data.CanUpgradeTalent());
}

// In each row the full score is the start times the multiplier, for example 1300 * 4 = 5200.
TEST_F(SubStores, PiggyBankRefillsByRank) {
  const struct {
    int rank, start, full, multiplier;
  } cases[] = {{0, 500, 2500, 5}, {1, 1300, 5200, 4}, {2, 2500, 10000, 4}};
  for (auto& c : cases) {
    data.piggyBankData.iRank = c.rank;
    data.ResetPiggyBank();
    auto& bank = data.PiggybankData();
    EXPECT_EQ(bank.isCurrenScore, c.start);
    EXPECT_EQ(bank.isScoreFull, c.full);
    EXPECT_EQ(bank.Xvalue, c.multiplier);
    EXPECT_EQ(bank.isScore, c.start);
  }
  // No refill exists for rank 5, so the current score stays at 42 and is still copied to isScore.
  data.piggyBankData.iRank = 5;
  data.piggyBankData.isCurrenScore = 42;
  data.ResetPiggyBank();
  EXPECT_EQ(data.piggyBankData.isScore, 42);
}

TEST_F(SubStores, AStarCellIsAddedOnlyWhereMissing) {
  // Chapter 2 starts with cells 0 to 4. Cell 5 is missing and is added, cell 1 is already there,
  // and chapter 10 is past the last one, so the list ends at six.
  data.OnDataRewardStar(5, 2);
  data.OnDataRewardStar(1, 2);
  data.OnDataRewardStar(0, 10);
  EXPECT_EQ(data.rewardStar[2].lstCell.size(), 6u);
  EXPECT_EQ(data.rewardStar[2].lstCell[5].IdMap, 2);
}

}  // namespace skyrend::testing
