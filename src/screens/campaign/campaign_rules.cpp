/*
 * Answers the campaign's progress questions from the arguments alone, without reading or changing
 * any game state.
 */
#include "screens/campaign/campaign_rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/records/save_records.h"
#include "core/tables/mission_tables.h"

namespace skyrend::campaign {

bool IsChapterLocked(int dif, int listIndex, int mapId, const Progress& progress) {
  // With mapCurrent at 3, hard can open list entries 0 to 2, provided mapHardCurrent has also
  // reached their mapId.
  if (dif == 1) return !(progress.mapHardCurrent >= mapId && listIndex < progress.mapCurrent);
  return progress.mapCurrent < mapId;
}

bool MovesSelection(int mapSelected, int previousDif, int dif, bool selectedLocked) {
  return mapSelected == -1 || previousDif != dif || selectedLocked;
}

std::optional<int> NextLevelToPlay(std::span<const bool> unlocked, std::span<const bool> completed) {
  for (size_t d = 0; d < unlocked.size(); ++d) {
    if (!unlocked[d]) continue;
    // A level beyond the end of the completed list counts as not won.
    if (d >= completed.size() || !completed[d]) return std::clamp(static_cast<int>(d), 0, kLevels - 1);
  }
  return std::nullopt;
}

int LitPathPoints(std::span<const bool> completed) {
  const int count = static_cast<int>(completed.size());
  // The first win counts twice, here and in the loop: winning levels 0 and 1 gives 3 nodes, 0 to
  // 2. The cap stops a fully won chapter at its last node.
  int k = !completed.empty() && completed[0] ? 1 : 0;
  for (bool won : completed)
    if (won && k < count) ++k;
  return k;
}

std::vector<int> NewlyOpenedSteps(int stars, std::span<const reward> track, std::span<const RewardStarNote> cells) {
  std::vector<int> opened;
  for (size_t k = 0; k < track.size() && k < cells.size(); ++k)
    if (stars >= track[k].starUnlock && !cells[k].isUnlock) opened.push_back(static_cast<int>(k));
  return opened;
}

float DamageBoostPercent(float talentValue) { return (talentValue + 0.2f) * 100; }
float HpBoostPercent(float talentValue) { return (talentValue + 0.3f) * 100; }

// Seven digits hide float noise, so (0 + 0.3f) * 100 prints as "30".
std::string PercentText(float percent) { return fmt::format("{:.7g}", percent); }

}  // namespace skyrend::campaign
