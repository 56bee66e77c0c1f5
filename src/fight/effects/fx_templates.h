#pragma once
#include <string_view>

namespace skyrend {

/// The names of the fight's effect templates that the game asks for by name: the pool of a battle spawns them, and
/// the hero definitions name the hit sparks and the state effects.
namespace fx {
inline constexpr std::string_view kHitLight = "hit_light", kHitHeavy = "hit_heavy", kBlock = "fx_block_flash";
inline constexpr std::string_view kLandDust = "fx_land_dust", kDashTrail = "fx_dash_trail",
                                  kBackSmoke = "fx_back_smoke";
inline constexpr std::string_view kKiAura = "fx_ki_aura", kTeleportOut = "fx_teleport_out",
                                  kTeleportIn = "fx_teleport_in";
inline constexpr std::string_view kBlastMuzzle = "fx_blast_muzzle", kBlastImpact = "fx_blast_impact";
inline constexpr std::string_view kSkillHighlight = "fx_skill_highlight", kScreenFlash = "fx_screen_flash";
}  // namespace fx

/// Registers every effect template of the fight, once however often it is called; the battle calls it before it
/// fills its pool.
void RegisterFightEffects();

}  // namespace skyrend
