#pragma once
#include <string>

#include "core/catalogue/hero_prices.h"
#include "core/types.h"

namespace engine {
class SettingsStore;
}

namespace skyrend {

class ConfigHeroData;
class DataManager;
struct CharacterInfo;

/// What stops a purchase of the roster, the evolve dialog or the conversion. Each refusal leaves every balance as
/// it was; the screen turns it into its message.
enum class Shortfall { None, Progress, Coins, Gems, Tickets, Fragments, AlreadyDone, NoSuchHero };

/// The player's side of a hero's progress: unlocking, levelling, evolving and the counters of the videos that pay
/// for them. Every step either charges and grants in full or changes nothing, so a refusal never costs anything and
/// a step asked for twice (a fast double tap) is refused the second time where a second one makes no sense.
class HeroProgress {
 public:
  HeroProgress(DataManager& data, ConfigHeroData& heroes, ConfigUpgradeHeroRecord& prices, engine::SettingsStore& store,
               int totalLevel)
      : data_(data), heroes_(heroes), prices_(prices), store_(store), totalLevel_(totalLevel) {}

  static constexpr const char* kUnlockVideosKey = "com.qualdor.unlock.ads.hero";
  static constexpr int kFragmentsToUnlock = 10;

  /// The unlock price that decides the roster's buttons; a copy, safe to keep.
  Cost UnlockPrice(int hero) const;
  Cost FragmentUnlockPrice(int hero) const;
  /// The next level's price; none (value 0, currency ZENIE) when the hero has no next step.
  Cost LevelUpPrice(int hero) const;

  /// Spends the price in that currency and unlocks; ADS means the videos are already watched.
  Shortfall Unlock(int hero, CurrencyType currency);
  /// Counts one paid video towards a video unlock; true when it was the last one and the hero is now unlocked.
  bool CountUnlockVideo(int hero);
  int UnlockVideos(int hero) const;

  /// One level up for coins or gems; the features reached are flagged for their one pop-up.
  Shortfall LevelUp(int hero);
  static std::string FeatureKey(int hero, int feature);

  /// Evolves for the hero's fragments and gems; gems are looked at first.
  Shortfall RankUpByGems(int hero);
  /// Counts one paid video towards the current rank's evolve; true when the count reached its target and the hero
  /// evolved.
  bool CountRankUpVideo(int hero);
  int RankUpVideosWatched(int hero) const;
  std::string RankUpVideoKey(int hero) const;

 private:
  CharacterInfo* Hero(int hero) const;
  Shortfall Charge(int hero, CurrencyType currency);
  void Unlocked(int hero);
  void Evolved(int hero);
  void FlagFeatures(int hero);

  DataManager& data_;
  ConfigHeroData& heroes_;
  ConfigUpgradeHeroRecord& prices_;
  engine::SettingsStore& store_;
  int totalLevel_;
};

}  // namespace skyrend
