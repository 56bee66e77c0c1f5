/*
 * Gives access to the loaded data, the main profile and the sale's state, all resting on
 * LoadedData; without a profile the sale counts as not running.
 */
#include "ui/views/game_data.h"

#include "core/foundation/foundation.h"
#include "core/profile/current_user.h"

namespace skyrend {

DataManager* LoadedData() {
  return Foundation::Exists() && Foundation::I().dataLoaded() ? &Foundation::I().data() : nullptr;
}

CurrentUser* LoadedProfile() { return LoadedData() ? &Foundation::I().profiles().main() : nullptr; }

bool IsX2SaleRunning() {
  CurrentUser* profile = LoadedProfile();
  return profile && profile->_X2SuperSaleSchedule.IsCounDown();
}

}  // namespace skyrend
