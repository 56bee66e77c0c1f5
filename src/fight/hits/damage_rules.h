#pragma once

namespace skyrend {

// What a landed hit costs each side. Both count in single precision and truncate toward zero, and a hit always
// costs at least 1 HP, blocked or not.

/// The human side's loss to a computer hit of `npcDamage`: a tenth when blocked.
int HumanDamage(int npcDamage, bool blocked);
/// The computer side's loss to a human hit of `base`: a tenth when blocked, and more when the player bought the
/// power booster, which the DMG_BOOSTER talent raises.
int ComputerDamage(int base, bool blocked, bool boosterPower, float dmgBoosterTalent);

/// The human side takes no damage in training, outside the fight proper (intro, switches, results), nor in the
/// tutorial fight once it is below half its maximum: the hit that crosses the half line still counts in full.
bool HumanTakesDamage(bool training, bool fighting, bool tutorial, int hp, int maxHP);
/// The computer side takes damage whether or not the fight is on; in training only during the ultimate tutorial.
bool ComputerTakesDamage(bool training, bool ultraTutorial);

}  // namespace skyrend
