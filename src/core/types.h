#pragma once
// The game's shared enumerations. Their numbers are stored in saves and tables, so they never change.

namespace skyrend {

enum class ERank { F = 0, D = 1, C = 2, B = 3, A = 4, AA = 5, S = 6, SS = 7, O = 8 };

enum class CurrencyType {
  ZENIE = 0,  // coins
  FRAGMENT = 1,
  ADS = 2,
  DIRECT_ADS = 3,
  COMMING_SOON = 4,
  NOEL_GIFT = 5,
  GEM = 6,
  KEY_EPIC = 7,
  KEY_COMMON = 8,
  STONE = 9,
  TICKET_SPIN = 10,
  MISSION_MEDAL = 11,
};

enum class GameMode { ARCADE = 0, VERSUS = 1, SURVIVAL = 2, TRANING = 3, TOURNAMENT = 4, BOSSMODE = 5, PVP = 6 };

enum class GameDifficult { EASY = 0, MEDIUM = 1, HARD = 2, HELL = 3 };

enum class SceneIndex { BootScene = 0, MenuScene = 1, Battle = 2, Tutorial = 3 };

enum class ETalent {
  STRENGTH = 0,
  RECOVER = 1,
  PATROL_EARNINGS = 2,
  DMG_BOOSTER = 3,
  HP_BOOSTER = 4,
  ENERGY = 5,
  SKILL_SPECIAL = 6,
  SKILL_ULTIMATE = 7,
  POWER = 8,
};
constexpr int kTalentCount = 9;

/// The kinds of reward card that the reveal popups open one by one.
enum class RewardItemType { COIN = 0, GEM = 1, HERO = 2, EPIC_KEY = 3, COMMON_KEY = 4, STONE = 5 };

}  // namespace skyrend
