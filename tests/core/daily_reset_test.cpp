/*
 * Checks the work done when a new day begins: counters, gifts, missions, tickets, battle pass,
 * piggy bank and shop offers. An Install keeps the disk and the device clock, and a World is one
 * run of the game on them, so a second World on the same Install plays a restart. Tests boot a
 * world, dirty the daily values, let time pass and call CheckResetNewDay(), which acts only once
 * the day's schedule has run out.
 */
#include <gtest/gtest.h>

#include "store_world.h"

namespace skyrend::testing {

TEST(DailyReset, RunsOnceADayByTheGameClockAndAcrossARestart) {
  Install install;
  {
    World world(install.disk, install.device);
    world.Boot();
    world.data.CheckResetNewDay();
    EXPECT_EQ(world.data.saveData.playedDay, 0);  // a new profile's day has just begun

    world.store.SetInt("counter.money", 0);
    world.store.SetInt("isCollectDailyGift", 1);
    world.data.UpdateDailyMission(3, 4);
    world.data.PvPTicket(1);
    world.Away(24 * 3600 + 1);
    world.data.CheckResetNewDay();
    // The second call finds the schedule already renewed, so the day still counts as 1.
    world.data.CheckResetNewDay();
    EXPECT_EQ(world.data.saveData.playedDay, 1);
    EXPECT_EQ(world.store.GetInt("counter.money"), 3);
    EXPECT_EQ(world.store.GetInt("isCollectDailyGift"), 0);
    EXPECT_TRUE(world.data.saveData.dailyTask.empty());
    EXPECT_EQ(world.data.PvPTicket(), 5);
    EXPECT_EQ(world.data.saveData.lastLogin, install.device.LocalNow());
    world.EndStep();
  }
  // Three days closed: one reset, and the next is due a day after it.
  install.device.Advance(3 * 24 * 3600.0);
  World world(install.disk, install.device);
  world.Boot();
  world.data.CheckResetNewDay();
  EXPECT_EQ(world.data.saveData.playedDay, 2);
  const engine::Ticks resetAt = world.clock.Now();
  // The next day is counted from the moment of the reset, not from the missed schedule, so three
  // days away add one to playedDay.
  EXPECT_EQ(*world.user()._OnedaySchedule.ExpiredTime, resetAt + engine::kTicksPerDay);
  world.Away(23 * 3600);
  world.data.CheckResetNewDay();
  EXPECT_EQ(world.data.saveData.playedDay, 2);
  // Together with the 23 hours above this is one second past a full day.
  world.Away(3600 + 1);
  world.data.CheckResetNewDay();
  EXPECT_EQ(world.data.saveData.playedDay, 3);
  world.EndStep();
  EXPECT_NE(world.Stored("SAVE_GAME_DATA").find(R"("playedDay":3)"), std::string::npos);
}

TEST(DailyReset, RenewsThePassPiggyBankGiftAndOffers) {
  const struct {
    int passDay;
    bool giftTakenEarly, piggyBought;
    int piggyRank;
    int dayAfter, rankAfter;
  } cases[] = {
      {10, false, false, 3, 0, 3},
      {9, true, true, 3, 10, 0},
      {4, false, true, 1, 5, 1},
  };
  // Day 10 is the last of the pass: it wraps to 0, drops the purchase and the claims, and leaves
  // 50 points where the other cases keep 80. A gift taken early counts as today's, so that day
  // starts as collected. A bought bank returns from rank 3 to 0 but stays at rank 1, and one not
  // bought keeps its rank.
  for (auto& c : cases) {
    Install install;
    World world(install.disk, install.device);
    world.Boot();
    auto& data = world.data;
    data.UnlockBattlePass();
    data.battlePassData.day = c.passDay;
    data.battlePassData.isBuyPass = true;
    data.ClaimBattleFree(2);
    data.AddBattlePassDailyProgress(30);
    data.isCollectDailyGift(true);
    data.isCollectNextDailyGiftByAds(c.giftTakenEarly);
    data.isBuyPiggy(c.piggyBought);
    data.piggyBankData.iRank = c.piggyRank;
    world.tables.team = {-1, 7, -1};
    world.random.Seed(1);
    int ladderDays = 0;
    auto ladder = data.OnLeaderboardNewDay.Connect([&] { ++ladderDays; });
    world.Away(25 * 3600);
    data.CheckResetNewDay();

    auto& pass = data.battlePassData;
    EXPECT_EQ(pass.day, c.dayAfter);
    EXPECT_EQ(pass.isBuyPass, c.passDay != 10);
    EXPECT_EQ(pass.isFreeClaims[2], c.passDay != 10);
    EXPECT_EQ(pass.progress, c.passDay == 10 ? 50 : 80);
    EXPECT_EQ(pass.dailyProgress, 0);
    EXPECT_TRUE(pass.isUnlock);
    EXPECT_EQ(data.isCollectDailyGift(), c.giftTakenEarly);
    EXPECT_FALSE(data.isCollectNextDailyGiftByAds());
    EXPECT_EQ(data.piggyBankData.iRank, c.rankAfter);
    EXPECT_FALSE(data.isBuyPiggy());
    EXPECT_EQ(ladderDays, 0);  // PvP is locked
    ASSERT_EQ(data.fragmentData.CoutLst(), 6);
    // Either outcome of the toss passes: hero 7 from the team, or a drawn hero, whose id is 10 or
    // more.
    EXPECT_TRUE(data.fragmentData.listFragment[0].heroId == 7 || data.fragmentData.listFragment[0].heroId >= 10);
  }
}

TEST(DailyReset, TheFirstOfferIsTheDrawnHeroWhenNoTeamSlotWinsItsToss) {
  Install install;
  World world(install.disk, install.device);
  world.Boot();
  // Empty slots cannot win the toss, so the first offer has to be the drawn hero 10.
  world.tables.team = {-1, -1, -1};
  world.tables.drawn = 0;
  world.data.OnNewDataShopFragment();
  const auto& offers = world.data.fragmentData.listFragment;
  std::vector<int> heroes;
  for (auto& offer : offers) heroes.push_back(offer.heroId);
  EXPECT_EQ(heroes, (std::vector<int>{10, 41, 42, 13, 14, 15}));
  // With PvP unlocked the same daily reset also announces a ladder day, exactly once.
  world.data.isUnlockPvp(true);
  int ladderDays = 0;
  auto ladder = world.data.OnLeaderboardNewDay.Connect([&] { ++ladderDays; });
  world.Away(25 * 3600);
  world.data.CheckResetNewDay();
  EXPECT_EQ(ladderDays, 1);
}

}  // namespace skyrend::testing
