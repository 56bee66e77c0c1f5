#pragma once
#include <string>
#include <vector>

#include "core/catalogue/state_data.h"
#include "fight/npc/npc_states.h"

namespace skyrend {

/// One step of the melee combo: a slide forward with the strike, and at its change time the combo decision, which
/// goes on to the next step, waits a little, or stops. A step that hit pays 5 ki on its way out.
class NpcAtkComboState final : public NpcState {
 public:
  NpcAtkComboState(NpcControl& npc, int comboIndex);
  void LoadData() override;
  void EnterState() override;
  void ReloadState(const ReloadStateParam* reloadData) override;
  void ExcuseState() override;
  void CheckNextState() override;
  void ExitState() override;

  int _comboIndex;
  float _runStateTime = 0;
  AtkStateData stateData;
  float _atkSpeed = 0;
  bool _isHitOP = false;
  bool _isHitBlock = false;
  bool isSpawnedFx = false;
  engine::Vec2 _atkDirection;
  bool isAiThinking = false;

 private:
  void CheckSpawnFx();
};

/// The teleport dash: a short vanish, then the fighter appears beside the human and strikes from that side.
class NpcDashState final : public NpcState {
 public:
  explicit NpcDashState(NpcControl& npc);
  void LoadData() override;
  bool CanEnterState() const override;
  void EnterState() override;
  /// Another teleport from within the dash, paying its ki again.
  void ResetDash();
  void ExcuseState() override;
  void CheckNextState() override;

  DashStateData stateData;
  float _runStateTime = 0;
  bool isAtk = false;

 private:
  void Teleport();
};

/// The strong attack: a rush that turns into a strike when its push hit connects.
class NpcSuperMoveState final : public NpcState {
 public:
  explicit NpcSuperMoveState(NpcControl& npc);
  void LoadData() override;
  void EnterState() override;
  void ReloadState(const ReloadStateParam* reloadData) override;
  void ExcuseState() override;
  void CheckNextState() override;
  void ExitState() override;

  float _runStateTime = 0;
  float _pushSpeed = 0;
  engine::Vec2 _atkDirection;
  bool _isHitOP = false;
  SuperMoveData stateData;
};

/// The counter stance: the window stays open for the whole state, and each counterable hit that arrives strikes
/// back and restarts the counter's time.
class NpcCounterState final : public NpcState {
 public:
  explicit NpcCounterState(NpcControl& npc);
  void LoadData() override;
  void EnterState() override;
  void ReloadState(const ReloadStateParam* reloadData) override;
  void ExcuseState() override;
  void CheckNextState() override;
  void ExitState() override;

  float _runStateTime = 0;
  float _counterSpeed = 0;
  engine::Vec2 _counterDirection;
  bool counterActive = false;
  CounterStateData stateData;
  int spawnProjectileIndex = 0;
  int spawnFXIndex = 0;

 private:
  void SpawnDue();
};

/// The ki blast, thrown from alternate hands; the ki-blast decision may throw again at once.
class NpcPhiTieuState final : public NpcState {
 public:
  explicit NpcPhiTieuState(NpcControl& npc);
  void LoadData() override;
  bool CanEnterState() const override;
  void EnterState() override;
  /// A follow-up throw with the other hand.
  void ResetMove();
  void ExcuseState() override;
  void CheckNextState() override;
  void ExitState() override;

  bool isLeftHand = false;
  float _runStateTime = 0;
  PhiTieuData stateData;
  bool isSpawnParticle = false;
  bool isSpawnProjectile = false;

 private:
  void Throw(std::string_view animation);
};

/// What the beam and the ultimate take from their settings; the two differ only in where they find them and in
/// their entry test.
struct StrongSkillData {
  std::string anim;
  Projectile projectile;
  std::vector<ParticleEffect> prepareFx, auraFx;
  float endTime = 0, chargeEnergyTime = 0, pushSpeed = 0, kiCost = 0;
  bool flash = false;
  float flashDelta = 10, zoomSize = 0;
  bool hasRanger = false;
  float ranger = 0;
};

/// The beam and the ultimate: a charge the human may dash into, prepare and aura effects on their times, a jump
/// beside the human for those that flash, the launch, and random pushes while the launched beam clashes with the
/// human's. The caster holds the stage on the final boss level and in the tutorial fight.
class NpcStrongSkillState : public NpcState {
 public:
  NpcStrongSkillState(NpcControl& npc, StateID id);
  bool CanEnterState() const override;
  void EnterState() override;
  void ExcuseState() override;
  void CheckNextState() override;
  void ReloadState(const ReloadStateParam* reloadData) override;
  void ExitState() override;

  float _runStateTime = 0;
  StrongSkillData stateData;
  std::vector<int> prepareFxSpawn, auraFxSpawn;
  bool isSpawnProjectile = false;
  int spawnPrepareFxIndex = 0;
  int spawnAuraFxIndex = 0;
  engine::Vec2 atkDirection;
  bool hitUltimateMove = false;
  float _pushUltimateMoveSpd = 0;
  int superSkill = 0;  // the launched skill's id

 protected:
  /// Registers the effects of the settings just copied with the pool.
  void RegisterEffects();

 private:
  void SpawnEffectsDue();
  void Launch();
  void FlashBesideOpponent();
  void PushInClash();
  void Despawn(std::vector<int>& effects);
  bool highlighted_ = false;
  bool skillKept_ = false;
};

/// The beam ("kame").
class NpcKameState final : public NpcStrongSkillState {
 public:
  explicit NpcKameState(NpcControl& npc);
  void LoadData() override;
};

/// The ultimate; it needs a projectile in its settings and the skill unlocked.
class NpcUltimateState final : public NpcStrongSkillState {
 public:
  explicit NpcUltimateState(NpcControl& npc);
  void LoadData() override;
  bool CanEnterState() const override;
};

}  // namespace skyrend
