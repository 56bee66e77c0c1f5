/*
 * Pure arithmetic and conditions for damage, with no state of its own.
 */
#include "fight/hits/damage_rules.h"

#include <algorithm>

namespace skyrend {
namespace {

float BlockShare(bool blocked) { return blocked ? 0.1f : 1.f; }

}  // namespace

// A blocked 57 gives 5.7 and costs 5; a blocked 5 gives 0.5 and is raised to 1.
int HumanDamage(int npcDamage, bool blocked) {
  return static_cast<int>(std::max(1.f, static_cast<float>(npcDamage) * BlockShare(blocked)));
}

int ComputerDamage(int base, bool blocked, bool boosterPower, float dmgBoosterTalent) {
  float booster = boosterPower ? 1.2f + dmgBoosterTalent : 1.f;
  return static_cast<int>(std::max(1.f, static_cast<float>(base) * BlockShare(blocked) * booster));
}

bool HumanTakesDamage(bool training, bool fighting, bool tutorial, int hp, int maxHP) {
  if (training || !fighting) return false;
  // The half is an integer: with a maximum of 101 it is 50, so 50 HP can still be hit and 49
  // cannot.
  return !(tutorial && hp < maxHP / 2);
}

bool ComputerTakesDamage(bool training, bool ultraTutorial) { return !training || ultraTutorial; }

}  // namespace skyrend
