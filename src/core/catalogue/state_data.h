#pragma once
#include <string>
#include <vector>

#include "core/catalogue/hit_data.h"
#include "engine/core/math.h"

namespace skyrend {

// The per-state settings of a hero definition. Times are seconds from entering the state; speeds are world units
// per second; offsets are in the fighter's body frame.

/// An effect a state or skill spawns at its time.
struct ParticleEffect {
  std::string templateName;
  float timeCreate = 0;
  engine::Vec2 offset;
  bool isAutoDestroy = false;  // the effect returns to the pool by itself; otherwise its owner returns it
  float lifeTime = 0;
};

/// A projectile a state spawns at its time; its template carries the skill.
struct Projectile {
  std::string templateName;
  float timeCreate = 0;
  engine::Vec2 offset;
  bool isAutoDestroy = false;
};

/// One step of the melee combo.
struct AtkStateData {
  std::string animATK_0 = "Atk_Combo_0", animATK_1 = "Atk_Combo_1", animATK_2 = "Atk_Combo_2",
              animATK_3 = "Atk_Combo_3";
  ParticleEffect fx;
  SoundIndex atkSound = SoundIndex::None;
  float changeTime = 0;  // from then on the next input is taken
  float moveTime = 0;    // the fighter slides forward until then
  float endTime = 0;
  float spdMax = 0;    // starting slide speed
  float friction = 0;  // slide speed lost per second
};

struct ChargeEnergyData {
  float recoverySpd = 0;  // ki gained per second of charging
  float waitTime = 0;
  float tranformTime = 0;
};

struct CounterStateData {
  float spd = 0, moveTime = 0, friction = 0, endTime = 0, counterTime = 0;
  std::vector<Projectile> projectile;
  std::vector<ParticleEffect> particleFx;
};

struct DashStateData {
  float waitTime = 0, changeTime = 0, endTime = 0;
  float kiCost = 0;  // a dash needs at least this much ki
};

struct SuperMoveData {
  SoundIndex pushSound = SoundIndex::None, atkSound = SoundIndex::None;
  float moveTime = 0, endMoveTime = 0, endAtkTime = 0, spdMax = 0, friction = 0;
};

/// One of the hero's sounds.
struct SoundData {
  SoundIndex soundIndex = SoundIndex::None;
  std::string clip;
  float volume = 0.7f;
  float pitch = 1;
  bool isLoop = false;
};

/// The beam skill. With useDataWithRankUp the entries at the fighter's rank-up count of anims, projectiles and
/// prepareFx stand in for anim, projectile and the whole of prepareFx.
struct KameData {
  bool useDataWithRankUp = false;
  std::string anim = "Skill_Ultimate_1";
  Projectile projectile;
  std::vector<std::string> anims;
  std::vector<Projectile> projectiles;
  std::vector<ParticleEffect> prepareFx, auraFx;
  float endTime = 0;
  float chargeEnergyTime = 0;
  float pushSpeed = 0;  // added per clash push
  float kiCost = 0;
  bool flash = false;     // jump to the opponent before firing
  float flashTime = 0;    // 0 = at once
  float flashDelta = 10;  // distance kept from the opponent after the jump
  float zoomSize = 0;
  bool hasRanger = false;
  float ranger = 0;  // the computer casts only within this distance when hasRanger
};

/// The ultimate skill: the beam's fields but the jump's time, and no default animation.
struct UltimateData {
  bool useDataWithRankUp = false;
  std::string anim;
  Projectile projectile;
  std::vector<std::string> anims;
  std::vector<Projectile> projectiles;
  std::vector<ParticleEffect> prepareFx, auraFx;
  float endTime = 0;
  float chargeEnergyTime = 0;
  float pushSpeed = 0;
  float kiCost = 0;
  bool flash = false;
  float flashDelta = 10;
  float zoomSize = 0;
  bool hasRanger = false;
  float ranger = 0;
};

/// The ki blast, thrown from alternate hands.
struct PhiTieuData {
  std::string anim0 = "Normal_Skill_0", anim1 = "Normal_Skill_1";
  float endTime = 0;
  float kiCost = 0;
  Projectile projectile;
  ParticleEffect particleFx;
};

}  // namespace skyrend
