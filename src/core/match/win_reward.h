#pragma once

namespace skyrend {

class DataManager;
class GameManager;

/// What a won campaign fight pays before any video multiplies it: the level's coins raised by the patrol-earnings
/// talent, and its gems; the first-run fight pays the base coins and ten gems. The battle writes it down as owed the
/// moment the win is recorded, and the win screen pays it, so both must reckon it alike.
struct WinReward {
  int coins = 0;
  int gems = 0;
};
WinReward CampaignWinReward(const GameManager& game, const DataManager& data, int level, int map, bool tutorial);

/// The placement the win's rewards are owed and paid under.
inline constexpr const char* kWinRewardPlacement = "PopupWin";

}  // namespace skyrend
