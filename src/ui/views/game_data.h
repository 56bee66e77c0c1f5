#pragma once

namespace skyrend {

class CurrentUser;
class DataManager;

/// The player's data once the foundation has loaded it; null before (a tool showing a screen on its own).
DataManager* LoadedData();
CurrentUser* LoadedProfile();
/// The double-value sale runs now.
bool IsX2SaleRunning();

}  // namespace skyrend
