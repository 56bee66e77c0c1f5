#pragma once
#include <array>
#include <optional>
#include <string>

namespace skyrend {

class ConfigDataManager;
class ConfigHeroData;
class CurrentUser;
class DataManager;
class TrueTime;
}  // namespace skyrend

namespace engine {
class SettingsStore;
}

namespace skyrend {

/// The three team slots; -1 is an empty slot.
using TeamSlots = std::array<int, 3>;

/// A hero never stands in two slots: a later slot that repeats an earlier one is emptied.
TeamSlots RepairTeam(TeamSlots team);

/// Where the campaign goes after a won level: the next level, the next chapter's first, or the very last again.
struct CampaignSpot {
  int level = 0;
  int map = 0;
  bool operator==(const CampaignSpot&) const = default;
};
CampaignSpot NextCampaignSpot(int level, int map);

/// Credits a win that a battle stored but whose win screen never paid it (the game stopped in between): the stars
/// not yet held, the next level unlocked and the progress target moved forward, then the cache cleared.
void CheckWinCache(DataManager& data);

/// The battle pass entry as the menu shows it.
struct BattlePassShown {
  int tier = 1;  // the tier being filled, from 1
  std::string progress;
  float fill = 0;
};
BattlePassShown ShowBattlePass(int points);
/// Some tier of the pass has a reward the player may take now.
bool AnyBattlePassTierClaimable(const DataManager& data);

/// A feature that opens with campaign progress.
struct FeatureGate {
  int totalLevel = 0;  // the total level it opens at
  bool Open(int reached) const { return reached >= totalLevel; }
};
inline constexpr FeatureGate kTalentsGate{5}, kTournamentGate{10}, kPvpGate{10};

/// The piggy bank's button works from the third level on, while today's bank is not bought (or always in a test
/// build of the store).
bool PiggyBankOpen(int totalLevel, bool boughtToday, bool testStore);
/// The remote switch that opens the store's test build.
bool TestStoreOn();

/// Something in the hero roster is affordable now: a level-up of an unlocked hero, or an unlock for gems.
bool IsTutorialShop(ConfigHeroData& heroes, ConfigDataManager& tables, const DataManager& data);
/// The roster's badge: a hero whose fragments and coins pay its next step, or a locked hero its unlock pays.
bool HeroRosterHasUpgrade(ConfigHeroData& heroes, ConfigDataManager& tables, const DataManager& data, int totalLevel);

/// The badges that need only the stored state.
bool ChestBadge(const CurrentUser& user, const DataManager& data);
bool GiftsBadge(const TrueTime& clock, const DataManager& data, const engine::SettingsStore& store);
bool QuestsBadge(ConfigDataManager& tables, const DataManager& data);

}  // namespace skyrend
