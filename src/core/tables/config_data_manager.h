#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/catalogue/hero_prices.h"
#include "core/tables/arena_tables.h"
#include "core/tables/mission_tables.h"
#include "core/tables/resources.h"
#include "core/tables/talent_table.h"

namespace skyrend {

/// How loading the tables ended. A table that is missing or malformed stops start-up with its name, rather than
/// leaving the boot screen waiting for ever.
struct TableLoadResult {
  bool ok = true;
  std::string error;  // names the file and the place in it
};

/// Holds the configuration tables once start-up has loaded them. The first seven are read at once inside Init; the
/// achievements and star rewards follow one frame each, and the callback runs three frames after Init.
class ConfigDataManager {
 public:
  using Callback = std::function<void(const TableLoadResult&)>;
  enum class Phase { Idle, Talents, Achievements, StarRewards, Done, Failed };

  explicit ConfigDataManager(TextResources resources);
  /// The run's tables (the foundation loads them at start-up).
  static ConfigDataManager& I();

  void Init(Callback callBack);
  /// One frame of the loader; the engine calls it every frame until the loader is done.
  void Step();
  Phase phase() const { return phase_; }
  bool IsLoaded() const { return phase_ == Phase::Done; }

  /// The first row of the price table: the rules of every hero's prices.
  ConfigUpgradeHeroRecord& HeroPrices() const;

  std::unique_ptr<ConfigBattleMap> configBattleMap;
  std::unique_ptr<ConfigFighter> configFighterNPC;
  std::unique_ptr<ConfigUpgradeHero> configHeroUpgrade;
  std::unique_ptr<ConfigAI> configAI;
  std::unique_ptr<ConfigGameMode> configGameMode;
  std::unique_ptr<ConfigDailyMission> configDailyMission;
  std::unique_ptr<ConfigTalentData> configTalentData;
  std::unique_ptr<ConfigAchivement> configAchivement;
  std::unique_ptr<ConfigStarReward> configStarReward;

  static constexpr int RewardBossModeCount = 3;  // boss-mode gem bonuses per chapter and difficulty
  static constexpr int RewardBossModeRate = 30;  // percent chance of one
  static constexpr float DelayButtonChangeHero = 5.0f;

 private:
  template <class Table, class Read>
  bool Load(std::unique_ptr<Table>& into, const char* resource, Read read);
  void LoadFirstSeven();
  void Finish(TableLoadResult result);

  TextResources resources_;
  Callback callBack_;
  Phase phase_ = Phase::Idle;
};

}  // namespace skyrend
