/*
 * Works out the coins and gems of a won campaign fight from GameManager's level rewards and the
 * patrol talent, or from the base coins in the tutorial.
 */
#include "core/match/win_reward.h"

#include "core/data/data_manager.h"
#include "core/match/game_manager.h"
#include "core/services/analytics_manager.h"
#include "core/tables/config_data_manager.h"

namespace skyrend {

namespace {

constexpr int kBaseCoinWin = 1500;
constexpr int kTutorialGems = 10;

// Uses the built-in amount while there is no analytics manager or it has no remote configuration.
int BaseCoinWin() {
  AnalyticsManager* analytics = AnalyticsManager::instance();
  return analytics && analytics->remote ? analytics->remote->base_CoinWin() : kBaseCoinWin;
}

float PatrolEarnings(const DataManager& data) {
  const ConfigTalentData* talents = ConfigDataManager::I().configTalentData.get();
  return talents ? talents->GetTalentValue(ETalent::PATROL_EARNINGS, data.GetTalentLevel(ETalent::PATROL_EARNINGS)) : 0;
}

}  // namespace

WinReward CampaignWinReward(const GameManager& game, const DataManager& data, int level, int map, bool tutorial) {
  if (tutorial) return {BaseCoinWin(), kTutorialGems};
  const int coins = game.GetCoinReward(level, map);
  // The bonus is cut to a whole number before it is added: 333 coins at a talent value of 0.1 give
  // 333 + 33 = 366.
  return {coins + static_cast<int>(PatrolEarnings(data) * static_cast<float>(coins)), game.GetGemReward(level, map)};
}

}  // namespace skyrend
