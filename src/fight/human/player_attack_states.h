#pragma once
#include <string>
#include <vector>

#include "core/catalogue/state_data.h"
#include "core/types.h"
#include "fight/human/player_states.h"

namespace skyrend {

class CoolDownSkill;

/// One of the four steps of the melee combo: after `changeTime`, attack chains the next step (or, after the last,
/// a guard, a charge or a skill).
class PlayerAtkComboState final : public AtkComboStateBase, protected PlayerStateTools {
 public:
  PlayerAtkComboState(PlayerControl& parent, int comboIndex);
  void CheckNextState() override;

 private:
  void ChainFromLast();
};

class PlayerSuperMoveState final : public SuperMoveStateBase, protected PlayerStateTools {
 public:
  explicit PlayerSuperMoveState(PlayerControl& parent);
  void CheckNextState() override;
};

class PlayerPhiTieuState final : public PhiTieuStateBase, protected PlayerStateTools {
 public:
  explicit PlayerPhiTieuState(PlayerControl& parent);
  void CheckNextState() override;
};

/// What a beam or ultimate cast is made of, taken from either record.
struct CastData {
  bool useDataWithRankUp = false;
  std::string anim;
  Projectile projectile;
  std::vector<std::string> anims;
  std::vector<Projectile> projectiles;
  std::vector<ParticleEffect> prepareFx, auraFx;
  float endTime = 0, chargeEnergyTime = 0, pushSpeed = 0, kiCost = 0;
  bool flash = false;
  float flashTime = 0, flashDelta = 10, zoomSize = 0;
};
CastData ToCastData(const KameData& data);
CastData ToCastData(const UltimateData& data);

/// How the beam and the ultimate differ; everything else about a cast is the same.
struct CastKind {
  StateID id;
  SoundIndex chargeSound;
  bool isUltimate;  // its cooldown, record, entry test in the tutorial, orientations, jump and lost-clash hit
};

/// A beam or ultimate cast: the caster takes the screen, charges up (the computer is warned and may dash at it),
/// shows its effects, jumps beside the opponent when the record says so, launches the skill once, and holds while
/// the skill clashes with the other side's, each tap of the screen pushing it. Leaving by any route gives the
/// screen back and returns what the cast spawned.
class PlayerCastState final : public PlayerState {
 public:
  PlayerCastState(PlayerControl& parent, CastKind kind);
  void LoadData() override;
  void EnterState() override;
  void ExitState() override;
  void ExcuseState() override;
  void CheckNextState() override;
  void ReloadState(const ReloadStateParam* reloadData) override;
  bool CanEnterState() const override;

  CastData stateData;
  std::vector<int> prepareFxSpawn, auraFxSpawn;
  bool isSpawnProjectile = false;
  size_t spawnPrepareFxIndex = 0, spawnAuraFxIndex = 0;
  engine::Vec2 atkDirection;
  bool hitUltimateMove = false;
  int superSkill = 0;
  float timeResetView = 0;
  bool resetView = false;

 private:
  const Projectile& CastProjectile() const;
  CoolDownSkill& CoolDown() const;
  float CoolDownLength() const;
  void TakeStage();
  void GiveStageBack();
  void WarnOpponent();
  void SpawnAuras();
  void SpawnPrepares();
  void SpawnPrepare(size_t index);
  void Launch();
  void StartFlash();
  void StepFlash();
  void ReturnAll(std::vector<int>& spawned);

  CastKind kind_;
  bool keepsSkill_ = false;  // the launched skill goes when the cast ends, not by itself
  bool flashing_ = false;
  float flashElapsed_ = 0;
  engine::Vec2 flashFrom_, flashTo_;
};

}  // namespace skyrend
