/*
 * Turns the percentage rates of an AI table row into a plan. Every roll is a fresh draw, so a
 * later rate counts only once the earlier ones have failed.
 */
#include "fight/ai/ai_rules.h"

#include "engine/core/random.h"

namespace skyrend {

bool RateFires(int draw, int rate) { return draw % 100 < rate; }

bool WillActive(engine::Random& random, int rate) { return RateFires(random.Range(0, 10000), rate); }

TaskIndex ChooseMeleeTask(engine::Random& random, const ConfigAIRecord& row) {
  int c = random.Range(0, 10000) % 100;
  // With combo 50 and strong 30, a c of 0-49 is the combo, 50-79 the strong attack and 80-99 the
  // counter.
  if (c < row.atk_combo_rate) return TaskIndex::WantToAtk;
  if (c < row.atk_combo_rate + row.atk_strong_rate) return TaskIndex::WantToStrongAtk;
  return TaskIndex::WantToCounter;
}

TaskIndex GetNewTask(engine::Random& random, const ConfigAIRecord& row, float distance, float ki) {
  bool far = distance > row.melee_range;
  // Below 30 ki no draw is made; from 30 up to 100 charging is a roll.
  if (far && ki < 30) return TaskIndex::WantToChargeEnergy;
  if (far && ki < 100 && WillActive(random, row.charge_rate)) return TaskIndex::WantToChargeEnergy;
  if (WillActive(random, row.melee_rate)) return ChooseMeleeTask(random, row);
  if (!far) return TaskIndex::None;
  if (WillActive(random, row.normal_skill_rate)) return TaskIndex::WantToNormalMove;
  if (WillActive(random, row.super_skill_rate)) return TaskIndex::WantToUltimateMove;
  if (WillActive(random, row.ultra_skill_rate)) return TaskIndex::WantToUltraMove;
  return TaskIndex::None;
}

}  // namespace skyrend
