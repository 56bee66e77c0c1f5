#pragma once
#include <array>
#include <vector>

#include "core/tables/bn_data_table.h"
#include "core/types.h"

namespace skyrend {

class ConfigHeroData;

/// A price: how much of which currency, from which player level.
struct Cost {
  int LevelRequire = 0;
  int value = 0;
  CurrencyType currencyType = CurrencyType::ZENIE;
};

/// One level-up step; its first cost is the coin price.
struct CostUpgrade {
  std::vector<Cost> cost;
  /// A private copy of the coin price, safe to keep while other heroes are priced.
  Cost GetCoin() const;
  int LevelRequire() const;
};

/// The price rules of every hero. The getters write what they compute into these shared prices and hand them back,
/// so a price kept from one call changes with the next; take GetCoin's copy to keep one.
struct ConfigUpgradeHeroRecord {
  int LevelRankUp = 10;
  std::vector<CostUpgrade> upgradeCosts;  // by the hero's 0-based level

  /// The unlock price for the hero's currency and current rank; nothing for an id outside the catalogue.
  Cost* GetGemUnlock(ConfigHeroData& catalogue, int idHero) const;
  Cost* GetFragmentUnlock(ConfigHeroData& catalogue, int idHero) const;
  int GetFragmentUpgrade(int) const { return 10; }
  /// The next level's step; nothing when the hero is unknown or its level has no step.
  CostUpgrade* GetCostUpgrade(ConfigHeroData& catalogue, int idHero);
};

template <>
struct KeyFields<ConfigUpgradeHeroRecord> {
  static constexpr std::array list{
      KeyField<ConfigUpgradeHeroRecord>{"LevelRankUp", [](const ConfigUpgradeHeroRecord& r) { return r.LevelRankUp; }}};
};

/// The hero price table; only its first row is read.
class ConfigUpgradeHero : public BNDataTable<ConfigUpgradeHeroRecord> {
 public:
  using BNDataTable::BNDataTable;
};

}  // namespace skyrend
