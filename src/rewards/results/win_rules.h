#pragma once
#include <array>
#include <string>

#include "core/match/dialog_index.h"

namespace skyrend {

class ConfigHeroData;
class DataManager;
struct ConfigUpgradeHeroRecord;

/// The coin multiplier a won fight offers for a video: ten on a replayed level (whose coins are a tenth), three once
/// more than three wins have gone by without one, two otherwise.
struct CoinMultiplier {
  const char* label;
  int factor;
};
CoinMultiplier OfferedMultiplier(bool isFirstWin, int winsSinceLastMultiplier);

/// A campaign position: level 0-14 of chapter 0-9.
struct CampaignSpot {
  int level = 0;
  int map = 0;
  bool operator==(const CampaignSpot&) const = default;
};

/// Where the selection goes after a won level, and whether the next button leads to the chapter map instead.
struct NextSelection {
  CampaignSpot spot;
  bool isBackToWorldMap = false;
};
/// Easy moves on to the next level, and from the last level of a chapter to the next chapter's first; hard moves on
/// within the chapter only. Other difficulties keep the selection.
NextSelection SelectionAfterWin(int dif, CampaignSpot won);
/// The furthest position reached only grows, and only along the chapter it is in: finishing an earlier chapter's level
/// again leaves it alone.
CampaignSpot ReachedAfterWin(CampaignSpot reached, CampaignSpot selected);

/// The three stars of a win: the win itself, a fight under three minutes (always in the tutorial), and more than
/// half the human fighter's HP left.
std::array<bool, 3> WinStars(float fightSeconds, bool tutorial, int hp, int maxHP);

/// Some hero could be made stronger now: an unlocked one whose level-up the coins and fragments cover, or a locked one
/// that the gems or its fragments could unlock.
bool CanStrengthenAHero(ConfigHeroData& catalogue, ConfigUpgradeHeroRecord& prices, const DataManager& data,
                        int totalLevel);

/// The sale dialog for a pick of the sale-pack draw: remove-ads, supply pack, or the combo carousel for anything else.
DialogIndex SaleOfferDialog(int pick);

/// The share of HP a revive restores, as the offer writes it ("30", "45").
std::string RevivePercent(float recoverTalent);

}  // namespace skyrend
