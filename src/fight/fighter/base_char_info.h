#pragma once
#include <vector>

#include "core/catalogue/character_info.h"

namespace skyrend {

/// One member of a side's team. The fighter keeps the active member's HP and ki itself and writes them back here on
/// every change, so a member who steps out keeps what they had.
struct BaseCharInfo {
  int charId = 0;  // a hero id on the human side, an opponent id on the computer side
  bool isHero = false;
  int level = 0;
  int rankUp = 0;
  std::vector<CharacterInfo> levelPowerInfo;  // one entry: heroes have a single power level
  int maxHP = 0;
  int hp = 0;
  float maxKI = 0;
  float ki = 0;
};

}  // namespace skyrend
