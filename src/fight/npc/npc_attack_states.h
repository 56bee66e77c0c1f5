#pragma once
#include <string>
#include <vector>

#include "core/catalogue/state_data.h"
#include "fight/npc/npc_states.h"

namespace skyrend {

/// One step of the melee combo: at its change time the combo decision goes on to the next step, waits a little, or
/// stops.
class NpcAtkComboState final : public AtkComboStateBase, protected NpcStateTools {
 public:
  NpcAtkComboState(NpcControl& npc, int comboIndex);
  void EnterState() override;
  void CheckNextState() override;

  bool isAiThinking = false;
};

/// The teleport dash, only at a human knocked flying; past its change time the decision may strike on.
class NpcDashState final : public DashStateBase, protected NpcStateTools {
 public:
  explicit NpcDashState(NpcControl& npc);
  bool CanEnterState() const override;
  void ResetDash() { Restart(); }
  void CheckNextState() override;
};

class NpcSuperMoveState final : public SuperMoveStateBase, protected NpcStateTools {
 public:
  explicit NpcSuperMoveState(NpcControl& npc);
  void CheckNextState() override;
};

/// The counter stance: the window stays open for the whole state, and each counterable hit that arrives strikes
/// back and restarts the counter's time.
class NpcCounterState final : public CounterStateBase, protected NpcStateTools {
 public:
  explicit NpcCounterState(NpcControl& npc);
  void CheckNextState() override;
};

/// The ki-blast decision may throw again at once.
class NpcPhiTieuState final : public PhiTieuStateBase, protected NpcStateTools {
 public:
  explicit NpcPhiTieuState(NpcControl& npc);
  /// A follow-up throw with the other hand.
  void ResetMove();
  void CheckNextState() override;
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
