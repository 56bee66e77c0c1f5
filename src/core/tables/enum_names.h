#pragma once
#include <array>
#include <string_view>

#include "core/types.h"

namespace skyrend {

// The shared enumerations as the table files write them, in value order.
inline constexpr std::array<std::string_view, 9> kRankNames{"F", "D", "C", "B", "A", "AA", "S", "SS", "O"};
inline constexpr std::array<std::string_view, 12> kCurrencyNames{
    "ZENIE", "FRAGMENT", "ADS",        "DIRECT_ADS", "COMMING_SOON", "NOEL_GIFT",
    "GEM",   "KEY_EPIC", "KEY_COMMON", "STONE",      "TICKET_SPIN",  "MISSION_MEDAL"};
inline constexpr std::array<std::string_view, kTalentCount> kTalentNames{
    "STRENGTH", "RECOVER",       "PATROL_EARNINGS", "DMG_BOOSTER", "HP_BOOSTER",
    "ENERGY",   "SKILL_SPECIAL", "SKILL_ULTIMATE",  "POWER"};

}  // namespace skyrend
