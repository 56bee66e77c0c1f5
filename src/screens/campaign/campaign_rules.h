#pragma once
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/types.h"

namespace skyrend {

struct reward;
struct RewardStarNote;

/// The campaign's shape and the small rules behind the chapter map and the pre-battle dialog, apart from the
/// screens so that each can be checked on its own.
namespace campaign {

constexpr int kChapters = 10;
constexpr int kLevels = 15;

/// How far the player has come, on both difficulties.
struct Progress {
  int mapCurrent = 0, levelCurrent = 0;
  int mapHardCurrent = 0, levelHardCurrent = 0;
};

/// Whether a chapter's entry in the list is closed for the difficulty being viewed. Hard opens a chapter only once
/// the chapter after it has been reached on normal, whatever the hard target says.
bool IsChapterLocked(int dif, int listIndex, int mapId, const Progress& progress);

/// Whether viewing a difficulty moves the selection to that difficulty's target: the first time, on a change of
/// difficulty, or when the chapter selected is closed on it.
bool MovesSelection(int mapSelected, int previousDif, int dif, bool selectedLocked);

/// The level the marker points at: the first open level not yet won, walking the chapter in order. None when every
/// open level has been won.
std::optional<int> NextLevelToPlay(std::span<const bool> unlocked, std::span<const bool> completed);

/// How many nodes the lit path runs through: from the first node to the first level not yet won.
int LitPathPoints(std::span<const bool> completed);

/// The star-track steps that the chapter's stars open now and that were closed before, in track order.
std::vector<int> NewlyOpenedSteps(int stars, std::span<const reward> track, std::span<const RewardStarNote> cells);

/// Boss levels are every fifth, counted from 0: 4, 9 and 14.
constexpr bool IsBossLevel(int level) { return level % 5 == 4; }

/// A booster's price in gems grows with the chapter reached.
constexpr int BoosterGemPrice(int mapCurrent) { return mapCurrent * 10 + 50; }

/// The lives a fight costs: a campaign level 5 on normal and 7 on hard, every other mode 20.
constexpr int LifeSpend(GameMode mode, int dif) { return mode == GameMode::VERSUS ? dif * 2 + 5 : 20; }

/// A booster's bonus in percent from its talent: damage starts at 20, HP at 30.
float DamageBoostPercent(float talentValue);
float HpBoostPercent(float talentValue);
/// A percentage written as the game writes a number: no trailing zeros, seven digits at most.
std::string PercentText(float percent);

}  // namespace campaign
}  // namespace skyrend
