#pragma once

namespace skyrend {

class BaseCharacter;
class FighterEffectSpam;

/// Gives a built fighter its effects, voice and after-image: the spawner on the battle's pool, the sound handler
/// with the active member's sounds, and the trail switch on its figure. The fighter then reports to the spawner.
/// Call it once the fighter's body and figure exist and the battle's pool is in the scene.
FighterEffectSpam& EquipFighterEffects(BaseCharacter& fighter);

}  // namespace skyrend
