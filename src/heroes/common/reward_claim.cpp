#include "heroes/common/reward_claim.h"

#include "core/data/data_manager.h"
#include "ui/views/game_data.h"

namespace skyrend {

// Until the reward dialogs are in the game, each grant is credited here, in the step that earned it, so nothing the
// player paid for is ever lost.

void ClaimFragments(int hero, int value, const std::string& location, bool, std::function<void()> closed) {
  if (DataManager* data = LoadedData()) data->AddFragment(hero, value, location);
  if (closed) closed();
}

void ClaimStones(int tier, int value, const std::string& location, std::function<void()> closed) {
  if (DataManager* data = LoadedData()) data->EarnStone(tier, value, location);
  if (closed) closed();
}

void ClaimGems(int value, const std::string& location, std::function<void()> closed) {
  if (DataManager* data = LoadedData()) data->AddDiamond(value, location);
  if (closed) closed();
}

void RevealFragments(int hero, int value, std::function<void()> closed) {
  if (DataManager* data = LoadedData()) data->AddFragment(hero, value, "PopupShowReward");
  if (closed) closed();
}

}  // namespace skyrend
