/*
 * Holds the rules of a win apart from the screen: the multiplier, the next and furthest spots, the
 * stars, the hero hint and the sale. The functions change none of the player's data; callers pass
 * in the state and store the results themselves.
 */
#include "rewards/results/win_rules.h"

#include <fmt/format.h>

#include "core/catalogue/config_hero_data.h"
#include "core/catalogue/hero_prices.h"
#include "core/data/data_manager.h"

namespace skyrend {

namespace {

// Counted from 0, so a map has fifteen levels.
constexpr int kLastLevel = 14;
constexpr int kLastChapterToAdvance = 8;
constexpr float kTimeStarSeconds = 180;
constexpr double kReviveBase = 0.3;

bool CanLevelUp(ConfigHeroData& catalogue, ConfigUpgradeHeroRecord& prices, const DataManager& data, int hero) {
  // No upgrade step means that the hero cannot be raised; otherwise both coins and fragments must
  // suffice.
  CostUpgrade* step = prices.GetCostUpgrade(catalogue, hero);
  if (!step) return false;
  return step->GetCoin().value < data.zeni() && prices.GetFragmentUpgrade(hero) < data.GetFragment(hero);
}

// Either price will do. Enough gems unlock at once, while fragments also need the required total
// level. A null price closes that way.
bool CanUnlock(ConfigHeroData& catalogue, ConfigUpgradeHeroRecord& prices, const DataManager& data, int hero,
               int totalLevel) {
  const Cost* gems = prices.GetGemUnlock(catalogue, hero);
  if (gems && data.diamond() >= gems->value) return true;
  const Cost* fragments = prices.GetFragmentUnlock(catalogue, hero);
  return fragments && data.GetFragment(hero) >= fragments->value && totalLevel >= fragments->LevelRequire;
}

}  // namespace

CoinMultiplier OfferedMultiplier(bool isFirstWin, int winsSinceLastMultiplier) {
  if (!isFirstWin) return {"X10", 10};
  // Three wins still give X2; the fourth gives X3.
  if (winsSinceLastMultiplier > 3) return {"X3", 3};
  return {"X2", 2};
}

NextSelection SelectionAfterWin(int dif, CampaignSpot won) {
  NextSelection next{won, false};
  if (dif != 0 && dif != 1) return next;
  if (won.level < kLastLevel) {
    ++next.spot.level;
    return next;
  }
  // Only the last level of a map gets here. On difficulty 0, level 14 of map 8 leads to level 0 of
  // map 9, while on map 9 the spot stays and the player returns to the map.
  next.isBackToWorldMap = dif == 0 || won.map <= kLastChapterToAdvance;
  if (dif == 0 && won.map <= kLastChapterToAdvance) next.spot = {0, won.map + 1};
  return next;
}

// The map outranks the level: level 0 of map 3 is further than level 14 of map 2. A tie keeps the
// reached spot.
CampaignSpot ReachedAfterWin(CampaignSpot reached, CampaignSpot selected) {
  if (selected.map > reached.map) return selected;
  if (selected.map == reached.map && selected.level > reached.level) return selected;
  return reached;
}

std::array<bool, 3> WinStars(float fightSeconds, bool tutorial, int hp, int maxHP) {
  // In order: winning, speed and health. Exactly 180 seconds misses the second star; with 100
  // maximum health, 50 left misses the third and 51 earns it.
  return {true, tutorial || fightSeconds<kTimeStarSeconds, hp> maxHP / 2};
}

bool CanStrengthenAHero(ConfigHeroData& catalogue, ConfigUpgradeHeroRecord& prices, const DataManager& data,
                        int totalLevel) {
  for (int hero = 0; hero < catalogue.Count(); ++hero) {
    const bool unlocked = catalogue.characterInfos[hero].heroDataRecord.getUnlocked();
    if (unlocked ? CanLevelUp(catalogue, prices, data, hero) : CanUnlock(catalogue, prices, data, hero, totalLevel))
      return true;
  }
  return false;
}

DialogIndex SaleOfferDialog(int pick) {
  if (pick == 0) return DialogIndex::PopupRemoveAds;
  if (pick == 1) return DialogIndex::PopupPackMoney;
  // Any pick other than 0 or 1 ends here, so every number yields a dialog.
  return DialogIndex::PackCombo;
}

// Seven significant digits hide the float's rounding tail and print no trailing zeros: a talent of
// 0.2 gives "50", without a percent sign.
std::string RevivePercent(float recoverTalent) { return fmt::format("{:.7g}", (recoverTalent + kReviveBase) * 100); }

}  // namespace skyrend
