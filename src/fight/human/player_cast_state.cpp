#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "fight/arena/fighter_move_controller.h"
#include "fight/human/player_attack_states.h"
#include "fight/human/player_control.h"

namespace skyrend {
namespace {

float EaseInOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }

template <class Data>
CastData Common(const Data& data) {
  return {.useDataWithRankUp = data.useDataWithRankUp,
          .anim = data.anim,
          .projectile = data.projectile,
          .anims = data.anims,
          .projectiles = data.projectiles,
          .prepareFx = data.prepareFx,
          .auraFx = data.auraFx,
          .endTime = data.endTime,
          .chargeEnergyTime = data.chargeEnergyTime,
          .pushSpeed = data.pushSpeed,
          .kiCost = data.kiCost,
          .flash = data.flash,
          .flashDelta = data.flashDelta,
          .zoomSize = data.zoomSize};
}

}  // namespace

CastData ToCastData(const KameData& data) {
  CastData cast = Common(data);
  cast.flashTime = data.flashTime;
  return cast;
}

CastData ToCastData(const UltimateData& data) { return Common(data); }

PlayerCastState::PlayerCastState(PlayerControl& parent, CastKind kind) : PlayerState(parent, kind.id), kind_(kind) {}

void PlayerCastState::LoadData() {
  const CharacterInfo& hero = player().currentPowerData();
  stateData = kind_.isUltimate ? ToCastData(hero.ultimateData) : ToCastData(hero.kameData);
  FighterFx& fx = player().Fx();
  for (const ParticleEffect& e : stateData.prepareFx) fx.AddNewEffect(e.templateName, 1, 5);
  for (const ParticleEffect& e : stateData.auraFx) fx.AddNewEffect(e.templateName, 1, 5);
  if (!stateData.projectile.templateName.empty()) fx.AddNewEffect(stateData.projectile.templateName, 1, 1);
}

/// The ultimate's own tutorial lets it be cast without the ki.
bool PlayerCastState::CanEnterState() const {
  return player().KI() >= stateData.kiCost || (kind_.isUltimate && player().context().ultraTutorial);
}

/// The per-rank entries stand in for the plain ones when the record says so; a hero whose lists fall short of its
/// rank-ups is an authoring fault, reported by the fighter's step.
const Projectile& PlayerCastState::CastProjectile() const {
  return stateData.useDataWithRankUp ? stateData.projectiles.at(player().rankUp) : stateData.projectile;
}

void PlayerCastState::EnterState() {
  PlayerControl& p = player();
  p.ForceFacingEnemy();
  p.KI(p.KI() - stateData.kiCost);
  bool hasOwnCharge = std::ranges::any_of(p.currentPowerData().soundData,
                                          [&](const SoundData& s) { return s.soundIndex == kind_.chargeSound; });
  p.PlaySound(hasOwnCharge ? kind_.chargeSound : SoundIndex::FINAL_SKILL_CHARGE);
  p.PlayAnimation(stateData.useDataWithRankUp ? stateData.anims.at(p.rankUp) : stateData.anim);
  atkDirection = p.GetOpDirection();
  _runStateTime = 0;
  spawnPrepareFxIndex = spawnAuraFxIndex = 0;
  isSpawnProjectile = hitUltimateMove = flashing_ = false;
  superSkill = 0;
  TakeStage();
  timeResetView = CastProjectile().timeCreate - 0.2f;
  resetView = false;
  CoolDown().Active(CoolDownLength(), true);
  p.isStrongSkill(true);
}

CoolDownSkill& PlayerCastState::CoolDown() const {
  InputNote& note = player().inputNote();
  return kind_.isUltimate ? note.coolDownUltra : note.coolDownKame;
}

/// The hero's cooldown, shortened by the talent of its kind (the ultimate's own, or the special skills'), but never
/// under half a second.
float PlayerCastState::CoolDownLength() const {
  const CharacterInfo& hero = player().currentPowerData();
  float c = kind_.isUltimate ? hero.coolDownUltra : hero.coolDownKame;
  ETalent talent = kind_.isUltimate ? ETalent::SKILL_ULTIMATE : ETalent::SKILL_SPECIAL;
  return std::max(c - player().context().Talent(talent), 0.5f);
}

/// The controls go, the skill is highlighted and the camera closes in on the caster.
void PlayerCastState::TakeStage() {
  FightContext& c = player().context();
  if (c.hideControls) c.hideControls();
  if (c.highlightHumanSkill) c.highlightHumanSkill(true);
  if (c.hapticPulse) c.hapticPulse();
  if (c.cameraShowP1) c.cameraShowP1(stateData.zoomSize);
  if (c.suspendFightSpace) c.suspendFightSpace(true);
}

void PlayerCastState::ExcuseState() {
  WarnOpponent();
  SpawnAuras();
  SpawnPrepares();
  if (flashing_) StepFlash();
  if (!isSpawnProjectile && CastProjectile().timeCreate < _runStateTime) {
    isSpawnProjectile = true;
    if (stateData.flash)
      StartFlash();
    else
      Launch();
  }
  FightContext& c = player().context();
  if (_runStateTime > timeResetView && !resetView) {
    resetView = true;
    if (c.resetCameraShow) c.resetCameraShow();
  }
  if (hitUltimateMove && input().screenTab && superSkill) player().PushSkill(superSkill, stateData.pushSpeed);
  _runStateTime += PlayerControl::DeltaTime();
}

/// The computer hears of the cast once, when the charge-up begins, and may strike the caster while it lasts.
void PlayerCastState::WarnOpponent() {
  PlayerControl& p = player();
  if (_runStateTime < stateData.chargeEnergyTime) {
    if (!p.canBeDashAtk && p.opponent()) p.opponent()->AlertUltimateMove();
    p.canBeDashAtk = true;
  } else {
    p.canBeDashAtk = false;
  }
}

void PlayerCastState::SpawnAuras() {
  PlayerControl& p = player();
  for (size_t i = spawnAuraFxIndex; i < stateData.auraFx.size(); ++i) {
    const ParticleEffect& e = stateData.auraFx[i];
    if (e.timeCreate >= _runStateTime) break;
    int spawned =
        p.Fx().SpawnEffect(e.templateName, p.CalculatorSpawnPosition(e.offset), DegreesOf(atkDirection), false, 0);
    if (!e.isAutoDestroy && spawned) auraFxSpawn.push_back(spawned);
    spawnAuraFxIndex = i + 1;
  }
}

/// With per-rank data only the rank's own prepare effect shows.
void PlayerCastState::SpawnPrepares() {
  if (stateData.useDataWithRankUp) {
    size_t r = static_cast<size_t>(player().rankUp);
    if (spawnPrepareFxIndex == 0 && r < stateData.prepareFx.size() &&
        stateData.prepareFx[r].timeCreate < _runStateTime) {
      SpawnPrepare(r);
      spawnPrepareFxIndex = 1;
    }
    return;
  }
  for (size_t i = spawnPrepareFxIndex; i < stateData.prepareFx.size(); ++i) {
    if (stateData.prepareFx[i].timeCreate >= _runStateTime) break;
    SpawnPrepare(i);
    spawnPrepareFxIndex = i + 1;
  }
}

void PlayerCastState::SpawnPrepare(size_t index) {
  PlayerControl& p = player();
  const ParticleEffect& e = stateData.prepareFx[index];
  float degrees = kind_.isUltimate ? DegreesOf(p.GetOpDirection()) : p.EulerRight();
  int spawned = p.Fx().SpawnEffect(e.templateName, p.CalculatorSpawnPosition(e.offset), degrees, false, 0);
  if (!e.isAutoDestroy && spawned) prepareFxSpawn.push_back(spawned);
}

/// The jump to beside the opponent; the beam may glide there over its flash time, the ultimate is there at once.
void PlayerCastState::StartFlash() {
  PlayerControl& p = player();
  BaseCharacter* other = p.opponent();
  engine::Vec2 them = other ? other->position() : p.position();
  engine::Vec2 away = (p.position() - them).Normalized();
  flashFrom_ = p.position();
  flashTo_ =
      p.moveHandler ? p.moveHandler->Inside(them + away * stateData.flashDelta) : them + away * stateData.flashDelta;
  if (kind_.isUltimate || stateData.flashTime <= 0) {
    p.node().SetWorldPosition(flashTo_);
    if (p.context().cameraFlash) p.context().cameraFlash();
    return Launch();
  }
  flashing_ = true;
  flashElapsed_ = 0;
}

void PlayerCastState::StepFlash() {
  flashElapsed_ += PlayerControl::DeltaTime();
  float t = std::min(flashElapsed_ / stateData.flashTime, 1.f);
  player().node().SetWorldPosition(engine::Lerp(flashFrom_, flashTo_, EaseInOutQuad(t)));
  if (t < 1) return;
  flashing_ = false;
  Launch();
}

void PlayerCastState::Launch() {
  PlayerControl& p = player();
  const Projectile& shot = CastProjectile();
  if (p.context().shakeCamera) p.context().shakeCamera(true);
  p.PlaySound(SoundIndex::FINAL_SKILL_LAUNCH);
  engine::Vec2 direction = kind_.isUltimate ? p.Right() : atkDirection;
  superSkill = p.LaunchSkill(shot.templateName, p.CalculatorSpawnPosition(shot.offset), direction);
  keepsSkill_ = !shot.isAutoDestroy;
  // A skill may end the cast from inside its own start: the cast has already left, so its skill goes back now.
  if (p.currentState() != this) {
    if (keepsSkill_) p.DespawnSkill(superSkill);
    superSkill = 0;
    keepsSkill_ = false;
    return;
  }
  ReturnAll(prepareFxSpawn);
  // A skill that is over within its own start (a single blow) has already sent this state on: take it back now.
  if (p.currentState() != this) {
    if (keepsSkill_) p.DespawnSkill(superSkill);
    superSkill = 0;
    keepsSkill_ = false;
  }
}

void PlayerCastState::ReloadState(const ReloadStateParam* reloadData) {
  auto* message = dynamic_cast<const SuperSkillReloadParam*>(reloadData);
  if (!message) return;
  PlayerControl& p = player();
  FightContext& c = p.context();
  if (message->isLosehitFight) {
    if (c.hideClashButton) c.hideClashButton();
    const HitData* hit =
        p.GetHitData(kind_.isUltimate ? HitDataIndexName::ULTIMATE_END : HitDataIndexName::ULTIMATE_NORMAL);
    if (hit) p.OnGetHit(*hit, {});
    return;
  }
  if (message->isEndSkill) return Go(*p.states.idleState);
  if (message->isHitSuperSkill) {
    hitUltimateMove = true;
    if (!c.IsTutorial() && c.showClashButton) c.showClashButton();
  }
}

void PlayerCastState::CheckNextState() {
  if (!hitUltimateMove && _runStateTime > stateData.endTime) Go(*player().states.idleState);
}

void PlayerCastState::ExitState() {
  GiveStageBack();
  ReturnAll(auraFxSpawn);
  ReturnAll(prepareFxSpawn);
  if (keepsSkill_) player().DespawnSkill(superSkill);
  superSkill = 0;
  keepsSkill_ = false;
  flashing_ = false;
  FightContext& c = player().context();
  if (c.hapticPulse) c.hapticPulse();
  player().isStrongSkill(false);
}

/// However the cast ends (its skill over, a clash won or lost, a hit taken), the clash's push button goes with it.
void PlayerCastState::GiveStageBack() {
  PlayerControl& p = player();
  FightContext& c = p.context();
  if (c.hideClashButton) c.hideClashButton();
  if (c.showControls) c.showControls();
  if (c.resetCameraShow) c.resetCameraShow();
  if (c.suspendFightSpace) c.suspendFightSpace(false);
  if (c.highlightHumanSkill) c.highlightHumanSkill(false);
  p.canBeDashAtk = false;
}

void PlayerCastState::ReturnAll(std::vector<int>& spawned) {
  for (int handle : spawned) player().Fx().DespawnEffect(handle);
  spawned.clear();
}

}  // namespace skyrend
