#pragma once

namespace skyrend {

/// Lets the battle open the menus' result screens, popups and pause screen, and hand them the Back key.
void ConnectBattleScreens();

}  // namespace skyrend
