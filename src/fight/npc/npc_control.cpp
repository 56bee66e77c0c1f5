/*
 * Sets up the fighter the computer steers and carries messages between its states, its decision
 * maker and the match. Both ways of starting a fighter fill the member list and then build in a
 * fixed order: decision maker, body parts, states, and last the power figures and settings that go
 * into those states. During the fight, alerts pass on to the decision maker, and its answers come
 * back as values written into single states. A fallen fighter hands over to a routine that settles
 * the battle before it lies down.
 */
#include "fight/npc/npc_control.h"

#include <cmath>

#include "core/match/game_manager.h"
#include "core/tables/arena_tables.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "fight/fighter/hero_animator.h"
#include "fight/npc/npc_attack_states.h"
#include "fight/npc/npc_states.h"

namespace skyrend {
namespace {

// Zero counts as positive, so the result is 1 or -1 and a scale built from it cannot collapse to
// nothing.
float Sign(float v) { return v < 0 ? -1.f : 1.f; }

}  // namespace

void NpcControl::InitFighter(const std::vector<int>& charIds, bool isHero) {
  isIniting = true;
  BaseCharacter::InitFighter(charIds, isHero);
  trainingMode = context().Mode() == GameMode::TRANING;
  // The loop starts at 1, so outside training the reserves wait with full ki, while the member at
  // 0 is set to no ki later in LoadLevelPower.
  if (!trainingMode)
    for (size_t i = 1; i < baseCharInfos.size(); ++i) baseCharInfos[i].ki = baseCharInfos[i].maxKI;
  InitHub(false);
  if (animator) animator->GetDataAsset(false);
  // The setup flag is still up, so SwitchChar leaves the state settings alone; Build makes the
  // states afterwards and loads them itself.
  SwitchChar(0);
  Build();
  isIniting = false;
}

/// Only a test or a hand-made opponent comes this way; the battle builds from the opponent table.
void NpcControl::InitFighter(const std::vector<CharacterInfo>& lvPowerInfo) {
  isIniting = true;
  FindBody();
  trainingMode = context().Mode() == GameMode::TRANING;
  OpponentScaling scaling = context().Scaling();
  BaseCharInfo member{.levelPowerInfo = lvPowerInfo};
  // Reading the first entry needs a list that has one; with an empty list the member keeps its
  // default HP and ki.
  if (!lvPowerInfo.empty()) {
    member.maxKI = lvPowerInfo.front().getMaxKI_NPC(scaling);
    member.maxHP = member.hp = lvPowerInfo.front().getMaxHP_NPC(scaling);
  }
  baseCharInfos = {member};
  currentChar = 0;
  Build();
  isIniting = false;
}

/// The decision maker, the parts and the states; the power booster bought for this battle is used up here.
void NpcControl::Build() {
  aiControl = node().Get<AIControl>();
  if (aiControl) aiControl->InitData();
  MakeFighter();
  MakeFSM();
  GameManager* game = context().game;
  if (!game) return;
  isBoosterPower = game->BoostPower;
  game->BoostPower = false;
}

void NpcControl::MakeFighter() {
  BaseCharacter::MakeFighter("NPC");
  if (fx) fx->LoadSounds(currentPowerData().soundData);
  if (animator) animator->GetDataAsset(false);
  // Only the facing survives from the old scale: -0.8 becomes -1 and 2.5 becomes 1.
  if (bodyTrans) bodyTrans->scale = {Sign(bodyTrans->scale.x), Sign(bodyTrans->scale.y)};
}

void NpcControl::MakeFSM() {
  states.idleState = std::make_unique<NpcIdleState>(*this);
  states.moveState = std::make_unique<NpcMoveState>(*this);
  for (int i = 0; i < 4; ++i) states.atkComboState[i] = std::make_unique<NpcAtkComboState>(*this, i);
  states.dashState = std::make_unique<NpcDashState>(*this);
  states.blockState = std::make_unique<NpcBlockState>(*this);
  states.counterState = std::make_unique<NpcCounterState>(*this);
  states.chargeEnergyState = std::make_unique<NpcChargeEnergyState>(*this);
  states.phiTieuState = std::make_unique<NpcPhiTieuState>(*this);
  states.kameState = std::make_unique<NpcKameState>(*this);
  states.ultraMoveState = std::make_unique<NpcUltimateState>(*this);
  states.superMoveState = std::make_unique<NpcSuperMoveState>(*this);
  states.hitNormalState = std::make_unique<NpcHitNormalState>(*this);
  states.hitHardState = std::make_unique<NpcHitHardState>(*this);
  states.deadState = std::make_unique<NpcDeadState>(*this);
  states.winState = std::make_unique<NpcWinState>(*this);
  // This has to follow the states, because it ends by loading settings into them, and a slot still
  // empty would be passed over.
  LoadLevelPower();
  // The pointer is set directly instead of through ChangeState, so no state's entry code runs
  // during setup.
  currentState_ = nullState_.get();
}

/// A fresh fighter starts with no ki and full HP at the opponent formulas' figures.
void NpcControl::LoadLevelPower() {
  UseSkinOf(currentCharInfo().charId);
  OpponentScaling scaling = context().Scaling();
  maxKI = currentPowerData().getMaxKI_NPC(scaling);
  KI(0);
  maxHP = currentPowerData().getMaxHP_NPC(scaling);
  // HP is written only when the formula gives a positive figure; otherwise the error is logged and
  // setup goes on.
  if (maxHP > 0)
    HP(maxHP);
  else
    engine::LogError("Opponent {} has no HP to fight with", currentCharInfo().charId);
  LoadStateData();
}

void NpcControl::LoadStateData() {
  LoadKillData();
  if (!fx) return;
  for (const HitData& hit : currentPowerData().hitDataList)
    if (!hit.hitFx.empty()) fx->AddNewEffect(hit.hitFx, 3, 10);
}

// Only the states listed here get LoadData from this class; guard, charge, hit reactions, dead and
// won are left out. A new state that reads settings needs an entry here. Empty slots are skipped.
void NpcControl::LoadKillData() {
  BasicState* loaded[] = {states.idleState.get(),        states.moveState.get(),        states.atkComboState[0].get(),
                          states.atkComboState[1].get(), states.atkComboState[2].get(), states.atkComboState[3].get(),
                          states.dashState.get(),        states.superMoveState.get(),   states.counterState.get(),
                          states.phiTieuState.get(),     states.kameState.get(),        states.ultraMoveState.get()};
  for (BasicState* state : loaded)
    if (state) state->LoadData();
}

void NpcControl::ChangeAnimationController(const std::string& skinName) {
  if (animator) animator->ChangeSkin(skinName);
}

void NpcControl::UseSkinOf(int opponentId) {
  if (const ConfigFighterRecord* record = Record(opponentId)) ChangeAnimationController(record->skin_name);
}

// The opponent id is used directly as the row number. With ten records, ids 0 to 9 find one; a
// negative id, 10 or a missing table gives null, and UseSkinOf then keeps the current skin.
const ConfigFighterRecord* NpcControl::Record(int opponentId) const {
  const ConfigFighter* fighters = context().fighters;
  if (!fighters || opponentId < 0 || opponentId >= static_cast<int>(fighters->records.size())) return nullptr;
  return &fighters->records[opponentId];
}

/// The member stepping in brings its own settings, figure and skin.
void NpcControl::SwitchChar(int id) {
  BaseCharacter::SwitchChar(id);
  if (!isIniting) LoadKillData();
  if (animator) animator->GetDataAsset(false);
  if (id >= 0 && id < static_cast<int>(baseCharInfos.size())) UseSkinOf(baseCharInfos[id].charId);
}

/// The alerts of the human's step are seen by this step's decision only; the figure slows while the human's beam or
/// ultimate plays, though the computer's timers and decisions do not.
void NpcControl::AfterState() {
  if (aiControl) aiControl->ResetAlertData();
  // The scale is written again on each call, so the figure returns to full speed without a
  // separate reset.
  if (animator) animator->SetTimeScale(opponent() && opponent()->isStrongSkill() ? 0.25f : 1.f);
}

void NpcControl::AlertAI(StateID stateID) {
  if (aiControl) aiControl->Alert(stateID);
}

void NpcControl::AlertUltimateMove() {
  if (aiControl) aiControl->AlertUltimateMove();
}

// The cast is unchecked and relies on MakeFSM having put an NpcBlockState in this slot, so the
// fighter must be built first. The same holds for the other setters that reach into a state.
void NpcControl::SetBlockTime(float seconds) { static_cast<NpcBlockState&>(*states.blockState).SetBlockTime(seconds); }

void NpcControl::SetMoveDirection(engine::Vec2 direction) {
  static_cast<NpcMoveState&>(*states.moveState).moveDirection = direction;
}

void NpcControl::ResetDash() { static_cast<NpcDashState&>(*states.dashState).ResetDash(); }

void NpcControl::ResetPhiTieu() { static_cast<NpcPhiTieuState&>(*states.phiTieuState).ResetMove(); }

bool NpcControl::SkillTakesStage() const {
  const FightContext& c = context();
  bool finalBoss = c.game && c.game->isFinalBoss(c.game->LevelSelected());
  return finalBoss || (c.IsTutorial() && !c.tutorialUI);
}

void NpcControl::OnDead() {
  // Repeated death reports start the routine only once, so the battle is not settled twice for one
  // fall.
  if (isIEDead) return;
  isIEDead = true;
  StartRoutine(IEDead());
}

/// A beam or ultimate that felled the last member plays out first. The fighter goes on acting until it lies down.
engine::Routine NpcControl::IEDead() {
  co_await engine::While([this] { return opponent() && opponent()->isStrongSkill(); });
  FightContext& c = context();
  // Only survival with enemies still to come brings in the next one; the last survival enemy takes
  // the same winning branch as the other modes.
  if (c.Mode() == GameMode::SURVIVAL && c.game && !c.game->CheckEndSurvivalMode()) {
    if (c.showNewEnemy) c.showNewEnemy();
  } else {
    if (opponent()) opponent()->OnWin();
    if (c.battleWon) c.battleWon();
  }
  ChangeState(*states.deadState);
  // The override above does not call the base version, so the shared death handling runs here,
  // after the wait and the result.
  BaseCharacter::OnDead();
}

}  // namespace skyrend
