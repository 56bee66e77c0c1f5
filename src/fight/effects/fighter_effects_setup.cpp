/*
 * Puts the voice, after-image and effect spawner on a fighter's node; if the spawner is already
 * there it is returned and nothing is added.
 */
#include "fight/effects/fighter_effects_setup.h"

#include "engine/scene/node.h"
#include "fight/effects/audio_handle.h"
#include "fight/effects/fighter_effect_spam.h"
#include "fight/effects/ghost_effect.h"
#include "fight/fighter/base_character.h"

namespace skyrend {

FighterEffectSpam& EquipFighterEffects(BaseCharacter& fighter) {
  engine::Node& node = fighter.node();
  if (auto* equipped = node.Get<FighterEffectSpam>()) return *equipped;
  auto& voice = node.Add<AudioHandle>();
  auto& ghost = node.Add<GhostEffect>();
  auto& spam = node.Add<FighterEffectSpam>();
  // Linked before Init, so the after-image is at hand when Init runs.
  spam.ghost = &ghost;
  spam.Init();
  if (!fighter.baseCharInfos.empty()) voice.InitAudio(fighter.currentPowerData().soundData);
  fighter.fx = &spam;
  return spam;
}

}  // namespace skyrend
