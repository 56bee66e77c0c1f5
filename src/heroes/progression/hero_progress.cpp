/*
 * Moves a hero through unlocking, levels and ranks, paid in currency or by counted videos. The
 * public steps check first, charge next and grant last, and both ways of paying meet in the same
 * private ending: Unlocked for a new hero, Evolved for a new rank. Balances live in the
 * DataManager, hero records in the ConfigHeroData, and video counters and feature flags in the
 * settings store. The total level is taken once at construction, so an object kept for long goes
 * on judging by the old value.
 */
#include "heroes/progression/hero_progress.h"

#include <fmt/format.h>

#include "core/catalogue/config_hero_data.h"
#include "core/data/data_manager.h"
#include "core/tables/enum_names.h"
#include "core/tables/mission_tables.h"
#include "engine/store/settings_store.h"
#include "heroes/progression/hero_rules.h"

namespace skyrend {
namespace {

using Mission = ConfigDailyMissionRecord::TypeMission;

void CountMission(DataManager& data, Mission mission) {
  data.UpdateDailyMission(static_cast<int>(mission), 1);
  data.AddAchievementProgress(std::string(MissionName(mission)), 1);
}

}  // namespace

// Gives null for an id outside the list. The private helpers that index characterInfos directly
// rely on their callers having asked here first.
CharacterInfo* HeroProgress::Hero(int hero) const {
  return hero >= 0 && hero < heroes_.Count() ? &heroes_.characterInfos[hero] : nullptr;
}

Cost HeroProgress::UnlockPrice(int hero) const {
  Cost* price = prices_.GetGemUnlock(heroes_, hero);
  return price ? *price : Cost{};
}

Cost HeroProgress::FragmentUnlockPrice(int hero) const {
  Cost* price = prices_.GetFragmentUnlock(heroes_, hero);
  return price ? *price : Cost{.value = kFragmentsToUnlock, .currencyType = CurrencyType::FRAGMENT};
}

Cost HeroProgress::LevelUpPrice(int hero) const {
  // A hero at the top of the table has no next step; asking would only log its absence.
  const CharacterInfo* info = Hero(hero);
  // The level is compared with the number of steps: with 40 entries, levels 0 to 39 have a price
  // and level 40 gets the empty one.
  if (!info || info->heroDataRecord.getLevel() >= static_cast<int>(prices_.upgradeCosts.size())) return {};
  CostUpgrade* step = prices_.GetCostUpgrade(heroes_, hero);
  return step && !step->cost.empty() ? step->GetCoin() : Cost{};
}

// Takes the price or names what is short, without touching the hero. Tickets and gems share the
// value of UnlockPrice, while fragments have their own price.
Shortfall HeroProgress::Charge(int hero, CurrencyType currency) {
  const std::string location = fmt::format("ShopView_Unlock_{}", hero);
  const int price = UnlockPrice(hero).value;
  switch (currency) {
    case CurrencyType::TICKET_SPIN:
      if (data_.ticket_spin() < price) return Shortfall::Tickets;
      data_.SpendTicketSpin(price, location);
      return Shortfall::None;
    case CurrencyType::GEM:
      if (data_.diamond() < price) return Shortfall::Gems;
      data_.SpendDiamond(price, location);
      return Shortfall::None;
    case CurrencyType::FRAGMENT: {
      const Cost fragments = FragmentUnlockPrice(hero);
      // Progress is looked at before the fragments, so a player short of both is told about
      // progress.
      if (totalLevel_ < fragments.LevelRequire) return Shortfall::Progress;
      if (data_.GetFragment(hero) < fragments.value) return Shortfall::Fragments;
      data_.AddFragment(hero, -fragments.value, "ShopView");
      return Shortfall::None;
    }
    default:
      return Shortfall::None;  // the videos were paid before
  }
}

Shortfall HeroProgress::Unlock(int hero, CurrencyType currency) {
  CharacterInfo* info = Hero(hero);
  if (!info) return Shortfall::NoSuchHero;
  // This stands before Charge so that a repeated tap cannot pay again for a hero already owned.
  if (info->heroDataRecord.getUnlocked()) return Shortfall::AlreadyDone;
  if (Shortfall refused = Charge(hero, currency); refused != Shortfall::None) return refused;
  Unlocked(hero);
  return Shortfall::None;
}

void HeroProgress::Unlocked(int hero) {
  heroes_.characterInfos[hero].heroDataRecord.setUnlocked();
  data_.SaveGameData();
  CountMission(data_, Mission::UNLOCK_HERO);
}

int HeroProgress::UnlockVideos(int hero) const { return store_.GetInt(kUnlockVideosKey + std::to_string(hero), 0); }

// The new count is stored before it is compared, so videos watched so far are kept between calls.
// With a price of 3, the first two calls return false and the third unlocks.
bool HeroProgress::CountUnlockVideo(int hero) {
  CharacterInfo* info = Hero(hero);
  if (!info || info->heroDataRecord.getUnlocked()) return false;
  const int watched = UnlockVideos(hero) + 1;
  store_.SetInt(kUnlockVideosKey + std::to_string(hero), watched);
  if (watched < UnlockPrice(hero).value) return false;
  return Unlock(hero, CurrencyType::ADS) == Shortfall::None;
}

// Hero 3 with feature 1 gives "first.unlock.hero_3.feature_1". FlagFeatures writes under this key,
// so a reader must build it here too.
std::string HeroProgress::FeatureKey(int hero, int feature) {
  return fmt::format("first.unlock.hero_{}.feature_{}", hero, feature);
}

Shortfall HeroProgress::LevelUp(int hero) {
  CharacterInfo* info = Hero(hero);
  if (!info) return Shortfall::NoSuchHero;
  if (!info->heroDataRecord.isShowUpgrade()) return Shortfall::AlreadyDone;
  // Read before AddLevel, because the price depends on the level the hero is leaving.
  const Cost price = LevelUpPrice(hero);
  if (totalLevel_ < price.LevelRequire) return Shortfall::Progress;
  const std::string location = fmt::format("ShopView_Upgrade_{}", hero);
  if (price.currencyType == CurrencyType::ZENIE) {
    if (data_.zeni() < price.value) return Shortfall::Coins;
    data_.SpendZeni(price.value, location);
  } else if (price.currencyType == CurrencyType::GEM) {
    if (data_.diamond() < price.value) return Shortfall::Gems;
    data_.SpendDiamond(price.value, location);
  }
  data_.UpdateDailyMission(static_cast<int>(Mission::UPGRADE_HERO), 1);
  data_.SaveGameData();
  info->heroDataRecord.AddLevel();
  // Must follow AddLevel, since it compares the requirements with the level just reached.
  FlagFeatures(hero);
  return Shortfall::None;
}

void HeroProgress::FlagFeatures(int hero) {
  const HeroDataRecord& record = heroes_.characterInfos[hero].heroDataRecord;
  // Requirements count from one above the stored level: a stored 4 is shown as 5 and flags the
  // features that require 5. The match is exact, so features of lower levels are not flagged
  // again.
  const int shown = record.getLevel() + 1;
  for (size_t k = 0; k < record.feature_atlevel.size(); ++k)
    if (record.feature_atlevel[k].Level_Require == shown) store_.SetInt(FeatureKey(hero, static_cast<int>(k)), 1);
}

Shortfall HeroProgress::RankUpByGems(int hero) {
  CharacterInfo* info = Hero(hero);
  if (!info) return Shortfall::NoSuchHero;
  HeroDataRecord& record = info->heroDataRecord;
  if (!record.isShowRankup()) return Shortfall::AlreadyDone;
  // Both prices are read while the record still has its old rank; Evolved changes it at the end.
  const int gems = RankUpGems(record.getRank());
  const int fragments = record.ValueStoneRequire();
  if (data_.diamond() < gems) return Shortfall::Gems;
  if (data_.GetFragment(hero) < fragments) return Shortfall::Fragments;
  data_.AddFragment(hero, -fragments, "PopupRankup");
  data_.SpendDiamond(gems, "PopupRankup");
  Evolved(hero);
  return Shortfall::None;
}

// The rank's name is part of the key, so each rank has its own counter and no reset is needed
// after an evolve. The id is not checked here: it must be a valid one.
std::string HeroProgress::RankUpVideoKey(int hero) const {
  const HeroDataRecord& record = heroes_.characterInfos[hero].heroDataRecord;
  return record.saveKey + std::string(kRankNames[RankValue(record.getRank())]);
}

int HeroProgress::RankUpVideosWatched(int hero) const {
  return Hero(hero) ? store_.GetInt(RankUpVideoKey(hero), 0) : 0;
}

bool HeroProgress::CountRankUpVideo(int hero) {
  CharacterInfo* info = Hero(hero);
  if (!info || !info->heroDataRecord.isShowRankup()) return false;
  const int watched = RankUpVideosWatched(hero) + 1;
  // Written before Evolved, because the new rank changes the key and the count would land on the
  // next rank's counter.
  store_.SetInt(RankUpVideoKey(hero), watched);
  if (watched < RankUpVideos(info->heroDataRecord.getRank())) return false;
  Evolved(hero);
  return true;
}

void HeroProgress::Evolved(int hero) {
  heroes_.characterInfos[hero].heroDataRecord.OnUpRank();
  data_.SaveGameData();
}

}  // namespace skyrend
