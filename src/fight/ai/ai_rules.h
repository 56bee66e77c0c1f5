#pragma once
#include <cstdint>

#include "core/tables/arena_tables.h"

namespace engine {
class Random;
}

namespace skyrend {

/// What the computer fighter has decided to do next.
enum class TaskIndex : int32_t {
  None = 0,
  WantToAtk = 1,
  WantToStrongAtk = 2,
  WantToCounter = 3,
  WantToUltimateMove = 4,  // the beam
  WantToTransform = 5,     // no hero has a second power level, so nothing chooses it
  WantToChargeEnergy = 6,
  WantToNormalMove = 7,  // the ki blast
  WantToUltraMove = 8,
};

/// The behaviour row's tuning under its authoring names. The rules read the table's row itself; this record only
/// carries the defaults a hand-made opponent starts from.
struct AIParam {
  float meleeRange = 70, defendMoveRange = 100, strongAtkRange = 100;
  int defendRate = 0, dashCounterRate = 0, counterAtkRate = 0, counterStrongAtkRate = 0, counterCounterRate = 0,
      counterBlockRate = 0, blockCounterRate = 0, meleeRate = 0, atkComboRate = 0, atkStrongRate = 0, counterRate = 0,
      stopAtkRate = 0, normalSkillRate = 0, superSkillRate = 0, chargeRate = 0, transormRate = 0;
  float actionDelay = 0.1f;
};

struct AISetting {
  int k = 0;
};

/// A rate of the AI table fires for a draw of 0-9999 when the draw's last two digits fall below it: 0 never
/// fires, 100 always does.
bool RateFires(int draw, int rate);
/// A fresh draw tested against a rate.
bool WillActive(engine::Random& random, int rate);
/// One draw shared out between the combo, the strong attack and, for what is left, the counter.
TaskIndex ChooseMeleeTask(engine::Random& random, const ConfigAIRecord& row);
/// A new plan when there is none: charge when far and low on ki, else perhaps a melee attack, else from afar perhaps
/// a ki blast, a beam or an ultimate. None when no rate fires; the choice is tried again next step. The ki
/// thresholds are absolute, not shares of the maximum.
TaskIndex GetNewTask(engine::Random& random, const ConfigAIRecord& row, float distance, float ki);

}  // namespace skyrend
