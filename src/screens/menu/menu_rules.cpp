/*
 * Holds the rules behind the menu: team repair, campaign progress, the battle pass bar and the
 * conditions for badges and offers. Nearly all of them only read the data passed in and return an
 * answer. CheckWinCache is the exception, as it writes a cached win into the player's data. The
 * badge checks stop at the first reason they find.
 */
#include "screens/menu/menu_rules.h"

#include "core/catalogue/config_hero_data.h"
#include "core/clock/true_time.h"
#include "core/data/data_manager.h"
#include "core/profile/current_user.h"
#include "core/services/analytics_manager.h"
#include "core/services/remote_config.h"
#include "core/tables/config_data_manager.h"
#include "core/tables/mission_tables.h"
#include "engine/store/settings_store.h"

namespace skyrend {

// The earlier slot keeps a hero and later repeats become -1, the empty slot. {4, 4, 7} turns into
// {4, -1, 7}, and {4, 7, 7} into {4, 7, -1}.
TeamSlots RepairTeam(TeamSlots team) {
  if (team[1] == team[0]) team[1] = -1;
  if (team[2] == team[0]) team[2] = -1;
  if (team[2] == team[1]) team[2] = -1;
  return team;
}

// Levels run from 0 to 14 and maps from 0 to 9. Level 3 of map 2 leads to level 4 of map 2, level
// 14 of map 2 to level 0 of map 3, and the last level of the last map leads to itself.
CampaignSpot NextCampaignSpot(int level, int map) {
  if (level < 14) return {level + 1, map};
  if (map < 9) return {0, map + 1};
  return {14, 9};
}

namespace {

// The target of a difficulty only ever moves forward.
void RaiseTarget(DataManager& data, int dif, CampaignSpot next) {
  if (dif == 1) {
    if (data.MapHardCurrent() < next.map) {
      data.MapHardCurrent(next.map);
      data.LevelHardCurrent(next.level);
    } else if (data.LevelHardCurrent() < next.level) {
      data.LevelHardCurrent(next.level);
    }
  } else if (dif == 0) {
    if (data.MapCurrent() < next.map) {
      data.MapCurrent(next.map);
      data.LevelCurrent(next.level);
    } else if (data.LevelCurrent() < next.level) {
      data.LevelCurrent(next.level);
    }
  }
}

}  // namespace

// Books a win that was kept in the cache: its stars, the next level and the completed mark.
// Without a cached win nothing is written, so it can be called at any time.
void CheckWinCache(DataManager& data) {
  const WinCache cache = data.GetCacheLevelWin();
  if (!cache.isWin) return;
  int stars = data.StarReward();
  for (int s = 0; s < 3; ++s)
    if (cache.isStars[static_cast<size_t>(s)] && data.GetStarLevel(cache.level, cache.dif, cache.map, s) == 0) {
      data.SetStarLevel(cache.level, cache.dif, cache.map, s);
      ++stars;
    }
  const CampaignSpot next = NextCampaignSpot(cache.level, cache.map);
  RaiseTarget(data, cache.dif, next);
  data.OnUnlockedLevel(next.level, cache.dif, next.map);
  data.StarReward(stars);
  data.SetCompletedLevel(cache.level, cache.dif, cache.map);
  // Cleared once everything has been booked, so that the same win isn't counted again on the next
  // call.
  data.ClearCacheLevelWin();
}

// Tiers are shown from 1. Two full tiers plus 3 points give tier 3 with 3 points in its bar, and
// exactly two full tiers give tier 3 with an empty bar. The casts keep the fraction from being cut
// to 0 by integer division. Points are expected to be 0 or more.
BattlePassShown ShowBattlePass(int points) {
  constexpr int kTier = DataManager::BATTLE_PASS_PROGRESS_GIFT;
  const int into = points % kTier;
  return {points / kTier + 1, std::to_string(into) + "/" + std::to_string(kTier),
          static_cast<float>(into) / static_cast<float>(kTier)};
}

bool AnyBattlePassTierClaimable(const DataManager& data) {
  for (int id = 0; id < DataManager::BATTLE_PASS_TOTAL_NOTE; ++id) {
    if (!data.CanClaimBattlePass(id)) continue;
    // The free gift counts for everyone, the pass gift only once the pass is bought. One unclaimed
    // gift in a reached tier is enough.
    if (!data.isClaimedBattleFree(id) || (data.IsBuyBattlePass() && !data.isClaimedBattlePass(id))) return true;
  }
  return false;
}

// The test store overrides both conditions. Otherwise a total of 2 without today's purchase opens
// it, while a total of 1 doesn't.
bool PiggyBankOpen(int totalLevel, bool boughtToday, bool testStore) {
  return (totalLevel >= 2 && !boughtToday) || testStore;
}

bool TestStoreOn() {
  AnalyticsManager* analytics = AnalyticsManager::instance();
  // Either pointer may be null, and the answer is then false.
  return analytics && analytics->remote && analytics->remote->isTest_IAP();
}

namespace {

// Having exactly the price is enough. Any currency other than these two counts as not payable.
bool Payable(const Cost& price, const DataManager& data) {
  if (price.currencyType == CurrencyType::ZENIE) return data.zeni() >= price.value;
  if (price.currencyType == CurrencyType::GEM) return data.diamond() >= price.value;
  return false;
}

/// The coin price of the hero's next level, when it has one (a hero at its top level has none).
std::optional<Cost> NextLevelPrice(ConfigHeroData& heroes, ConfigUpgradeHeroRecord& prices, int id) {
  const CharacterInfo* hero = heroes.Hero(id);
  // An unknown hero gets level -1 and so no price. The level is used as an index into
  // upgradeCosts: with 10 entries, levels 0 to 9 have a price and level 10 has none. The check
  // comes before GetCostUpgrade is asked.
  const int level = hero ? hero->heroDataRecord.getLevel() : -1;
  if (level < 0 || level >= static_cast<int>(prices.upgradeCosts.size())) return std::nullopt;
  CostUpgrade* step = prices.GetCostUpgrade(heroes, id);
  return step ? std::optional(step->GetCoin()) : std::nullopt;
}

bool UnlockPayable(ConfigHeroData& heroes, ConfigUpgradeHeroRecord& prices, const DataManager& data, int id) {
  const Cost* price = prices.GetGemUnlock(heroes, id);
  return price && price->value <= data.diamond();
}

}  // namespace

// True when some hero can be levelled up or unlocked with the currency at hand. Fragments play no
// part here, unlike in HeroRosterHasUpgrade.
bool IsTutorialShop(ConfigHeroData& heroes, ConfigDataManager& tables, const DataManager& data) {
  ConfigUpgradeHeroRecord& prices = tables.HeroPrices();
  for (int id = 0; id < heroes.Count(); ++id) {
    if (heroes.Hero(id)->heroDataRecord.getUnlocked()) {
      const auto price = NextLevelPrice(heroes, prices, id);
      if (price && Payable(*price, data)) return true;
    } else if (UnlockPayable(heroes, prices, data, id)) {
      return true;
    }
  }
  return false;
}

bool HeroRosterHasUpgrade(ConfigHeroData& heroes, ConfigDataManager& tables, const DataManager& data, int totalLevel) {
  ConfigUpgradeHeroRecord& prices = tables.HeroPrices();
  for (int id = 0; id < heroes.Count(); ++id) {
    const int fragments = data.GetFragment(id);
    if (heroes.Hero(id)->heroDataRecord.getUnlocked()) {
      // An open hero needs both the fragments and the coin price; too few fragments move the
      // search on to the next hero.
      if (fragments < prices.GetFragmentUpgrade(id)) continue;
      const auto price = NextLevelPrice(heroes, prices, id);
      if (price && Payable(*price, data)) return true;
    } else {
      if (UnlockPayable(heroes, prices, data, id)) return true;
      // A locked hero has two ways in: the gem price alone, or enough fragments together with the
      // required campaign level. Either one is enough.
      const Cost* byFragments = prices.GetFragmentUnlock(heroes, id);
      if (byFragments && fragments >= byFragments->value && totalLevel >= byFragments->LevelRequire) return true;
    }
  }
  return false;
}

bool ChestBadge(const CurrentUser& user, const DataManager& data) {
  return !user._CommonChestSchedule.IsCounDown() || data.commonkey() > 0 || data.epickey() > 0;
}

bool GiftsBadge(const TrueTime& clock, const DataManager& data, const engine::SettingsStore& store) {
  const bool online = clock.time_get_online_reward >= 240 && data.get_online_reward_counter() < 10;
  const bool free = store.GetInt("daily_freegift_0", 0) <= 4 && store.GetInt("daily_freegift_1", 0) <= 2 &&
                    store.GetInt("daily_freegift_2", 0) <= 4 && store.GetInt("daily_freegift_3", 0) < 5;
  // The daily part lasts until both gifts are collected; having only one of them still leaves the
  // badge on.
  const bool daily = !(data.isCollectDailyGift() && data.isCollectNextDailyGiftByAds());
  return online || free || daily;
}

namespace {

bool DailyTaskToClaim(ConfigDataManager& tables, const DataManager& data) {
  if (!tables.configDailyMission) return false;
  for (const auto& record : tables.configDailyMission->records)
    for (const auto& [type, task] : data.saveData.dailyTask)
      if (type == static_cast<int>(record.idMission) && !task.isClaimed && task.number >= record.target) return true;
  return false;
}

bool AchievementToClaim(ConfigDataManager& tables, const DataManager& data) {
  if (!tables.configAchivement) return false;
  for (const auto& note : data.achievements().achievementDataNotes) {
    if (note.isMaxTarget()) continue;
    for (const auto& record : tables.configAchivement->records) {
      // The mission's name only has to occur somewhere within the note's id. The first record that
      // matches decides for this note, as the break below ends the search.
      if (note.achivementId.find(std::string(MissionName(record.idMission))) == std::string::npos) continue;
      const auto tier = static_cast<size_t>(note.currentTarget);
      // currentTarget is the index of the tier being worked on, so a value of 1 compares the
      // number with targets[1]. The size check guards against a stored tier beyond the table's
      // last one.
      if (tier < record.targets.size() && note.number >= record.targets[tier]) return true;
      break;
    }
  }
  return false;
}

}  // namespace

bool QuestsBadge(ConfigDataManager& tables, const DataManager& data) {
  return DailyTaskToClaim(tables, data) || AchievementToClaim(tables, data);
}

}  // namespace skyrend
