/*
 * Prices a hero's unlock and next level from the rank and level its record holds at the moment of
 * the call. Each lookup fetches the hero from the catalogue, writes the amount into a stored price
 * and returns a pointer to it, or null for an unknown hero.
 */
#include "core/catalogue/hero_prices.h"

#include "core/catalogue/config_hero_data.h"
#include "engine/core/log.h"

namespace skyrend {

// A step without costs logs an error and answers a default Cost: value 0, level 0, ZENIE.
Cost CostUpgrade::GetCoin() const {
  if (cost.empty()) {
    engine::LogError("A level-up step has no coin price");
    return {};
  }
  return cost[0];
}

int CostUpgrade::LevelRequire() const { return GetCoin().LevelRequire; }

namespace {
/// What an unlock costs in its currency; other currencies keep the authored amount.
int UnlockValue(const Cost& cost, int rank) {
  // At rank number 2, for example, a GEM unlock comes to 2 * 1500 = 3000.
  switch (cost.currencyType) {
    case CurrencyType::FRAGMENT:
      return 50;
    case CurrencyType::ADS:
    case CurrencyType::DIRECT_ADS:
      return rank == static_cast<int>(ERank::D) ? 1 : 3;
    case CurrencyType::GEM:
      return rank * 1500;
    case CurrencyType::TICKET_SPIN:
      return 10;
    default:
      return cost.value;
  }
}
}  // namespace

Cost* ConfigUpgradeHeroRecord::GetGemUnlock(ConfigHeroData& catalogue, int idHero) const {
  CharacterInfo* hero = catalogue.Hero(idHero);
  if (!hero) return nullptr;
  // Only the amount is replaced. The currency stays as authored because it picks the rule, and the
  // default rule writes the amount back unchanged.
  hero->gem_unlock.value = UnlockValue(hero->gem_unlock, static_cast<int>(hero->heroDataRecord.getRank()));
  return &hero->gem_unlock;
}

Cost* ConfigUpgradeHeroRecord::GetFragmentUnlock(ConfigHeroData& catalogue, int idHero) const {
  CharacterInfo* hero = catalogue.Hero(idHero);
  if (!hero) return nullptr;
  hero->fragment_unlock.value = 10;
  return &hero->fragment_unlock;
}

CostUpgrade* ConfigUpgradeHeroRecord::GetCostUpgrade(ConfigHeroData& catalogue, int idHero) {
  CharacterInfo* hero = catalogue.Hero(idHero);
  if (!hero) return nullptr;
  int level = hero->heroDataRecord.getLevel();
  // The range test must come before the indexing, and the empty test before cost[0] is written
  // below.
  if (level < 0 || level >= static_cast<int>(upgradeCosts.size()) || upgradeCosts[level].cost.empty()) {
    engine::LogError("No level-up price for hero {} at level {}", idHero, level);
    return nullptr;
  }
  int rank = static_cast<int>(hero->heroDataRecord.getRank());
  // Rank number 2 at level 3 gives 2000 + (200 + 200) * 3 = 3200.
  upgradeCosts[level].cost[0].value = rank * 1000 + (rank * 100 + 200) * level;
  return &upgradeCosts[level];
}

}  // namespace skyrend
