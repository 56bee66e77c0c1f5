#pragma once
#include <string>
#include <vector>

#include "core/catalogue/state_data.h"
#include "core/types.h"
#include "fight/human/player_states.h"

namespace skyrend {

class CoolDownSkill;

/// One of the four steps of the melee combo: a slide that slows down, an effect at its time, and a window after
/// `changeTime` in which attack chains the next step (or, after the last, a skill).
class PlayerAtkComboState final : public PlayerState {
 public:
  PlayerAtkComboState(PlayerControl& parent, int comboIndex);
  void LoadData() override;
  void EnterState() override;
  void ExitState() override;
  void ExcuseState() override;
  void CheckNextState() override;
  void ReloadState(const ReloadStateParam* reloadData) override;

  int _comboIndex;
  AtkStateData stateData;
  float _atkSpeed = 0;
  bool _isHitOP = false, _isHitBlock = false, isSpawnedFx = false;
  engine::Vec2 _atkDirection;

 private:
  const std::string& Animation() const;
  void SpawnFx();
  void ChainFromLast();
};

/// The strong attack: a push dash that, once it reaches the opponent, becomes the blow itself.
class PlayerSuperMoveState final : public PlayerState {
 public:
  explicit PlayerSuperMoveState(PlayerControl& parent);
  void LoadData() override;
  void EnterState() override;
  void ExitState() override;
  void ExcuseState() override;
  void CheckNextState() override;
  void ReloadState(const ReloadStateParam* reloadData) override;

  float _pushSpeed = 0;
  engine::Vec2 _atkDirection;
  bool _isHitOP = false;
  SuperMoveData stateData;
};

/// The ki blast, thrown from alternate hands.
class PlayerPhiTieuState final : public PlayerState {
 public:
  explicit PlayerPhiTieuState(PlayerControl& parent);
  void LoadData() override;
  void EnterState() override;
  void ExitState() override;
  void ExcuseState() override;
  void CheckNextState() override;
  bool CanEnterState() const override;

  bool isLeftHand = false;
  PhiTieuData stateData;
  bool isSpawnParticle = false, isSpawnProjectile = false;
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
