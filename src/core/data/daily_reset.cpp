#include "core/data/data_manager.h"
#include "engine/core/log.h"

namespace skyrend {

namespace {

// The screens' daily counters and what each starts the day at.
void ResetDailyCounters(engine::SettingsStore& store) {
  for (int i = 0; i < 5; ++i) store.SetInt("mission.complete.id" + std::to_string(i), 0);
  store.SetInt("mission.all", 0);
  store.SetInt("counter.removeads", 3);
  store.SetInt("counter.money", 3);
  for (int i = 0; i < 10; ++i) store.SetInt("counter.chapter." + std::to_string(i), 3);
  store.SetInt("counter.supersale", 50);
  store.SetInt("counter.combopack", 30);
  store.SetInt("remaining.spin", 0);
  store.SetInt("remaining.x2", 0);
  store.SetInt("remaining.freespin", 0);
  store.SetInt("remaining.gempack", 5);
  store.SetInt("remaining.coinpack", 5);
  for (int i = 0; i < 4; ++i) store.SetInt("freegift_" + std::to_string(i), 0);
  for (int i = 0; i < 4; ++i) store.SetInt("daily_freegift_" + std::to_string(i), 0);
  store.SetInt("casinoview.free.today", 0);
  store.SetInt("remainning.life", 0);
}

}  // namespace

// A game day is the rolling day of the profile's day timer, not a calendar day: however long the player was away,
// one call makes one reset, and the next is due a day after it. The reset waits for the game clock, as the timer
// cannot restart without it.
void DataManager::CheckResetNewDay() {
  auto& dayTimer = profile_.main()._OnedaySchedule;
  if (!clock_.IsKnown() || dayTimer.IsCountDown()) return;
  ResetDailyCounters(store_);
  if (isCollectNextDailyGiftByAds())
    isCollectNextDailyGiftByAds(false);  // the gift was taken early, so today counts as collected
  else
    isCollectDailyGift(false);
  saveData.isGetFreeVideoReward = false;
  saveData.totalAdsWatched = 0;
  saveData.get_online_reward_counter = -1;
  saveData.get_online_reward_counter_video = -1;
  ChangeBalance(saveData.playedDay, 1);
  for (int i = 0; i < 5; ++i) store_.SetInt("onlinereward.itemonline" + std::to_string(i), 0);
  dayTimer.OnResetTimer();
  clock_.OnResetTimeGetRewardOnline();
  ResetDailyTask(true);
  OnNewDayBattlePass();
  TournamentTicket(5);
  PvPTicket(5);
  BossModeTicket(3);
  totalVideoConvertTodays(5);
  if (isUnlockPvp()) OnLeaderboardNewDay.Emit();
  LoadDalyPiggyBank();
  OnNewDataShopFragment();
  SaveGameData();
}

void DataManager::ResetDailyTask(bool newday) {
  if (newday) saveData.refreshDailyTaskReward = false;
  saveData.doubleDailyTaskReward = false;
  saveData.rewardVideoView = 0;
  saveData.dailyTask.clear();
  saveData.lastLogin = device_.LocalNow();
}

void DataManager::OnNewDayBattlePass() {
  auto& pass = battlePassData;
  ++pass.day;
  if (pass.day > BATTLE_PASS_TOTAL_DAYS) {
    pass.Reset();
  } else {
    pass.tasksInDay.clear();
    pass.dailyProgress = 0;
    pass.isFirstView = true;
  }
  SaveBattlePassData();
}

void DataManager::LoadDalyPiggyBank() {
  if (isBuyPiggy()) {
    isBuyPiggy(false);
    if (piggyBankData.iRank > 2) piggyBankData.iRank = 0;
  }
  SavePiggyBankData();
}

// Six offers: a team member's hero (by coin toss, slot by slot) or a common draw, two rare draws, three common draws.
void DataManager::OnNewDataShopFragment() {
  const int common = heroes_.RandomHero(-1);
  int first = common;
  for (int hero : heroes_.Team()) {
    if (hero >= 0 && random_.Range(0, 2) == 1) {
      first = hero;
      break;
    }
  }
  ShopFragmentData offers;
  offers.listFragment.push_back({first, false});
  for (int i = 0; i < 2; ++i) offers.listFragment.push_back({heroes_.RandomHero(1), false});
  for (int i = 0; i < 3; ++i) offers.listFragment.push_back({heroes_.RandomHero(-1), false});
  fragmentData = std::move(offers);
  SaveFragmentData();
}

}  // namespace skyrend
