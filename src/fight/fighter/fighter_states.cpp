/*
 * Carries out the work that the states of both kinds of fighter share, from standing and flying to
 * attacks, hits and the end of the fight. Most attack states copy their figures from the current
 * power data in LoadData, which therefore has to run before they are entered. EnterState then
 * resets the state's clock and flags, ExcuseState advances the motion and fires what is due, and
 * ReloadState brings news into a running state, such as a hit that landed. The states meet only
 * through the fighter: its ki, its facing, its flags and its after-image, which a state switches
 * off again when its motion ends or it is left.
 */
#include "fight/fighter/fighter_states.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/engine.h"
#include "fight/arena/fighter_move_controller.h"
#include "fight/fighter/base_character.h"
#include "fight/fighter/hero_animator.h"

namespace skyrend {
namespace {

/// A push that eases off by its friction share per second, and never turns back.
float Decay(float speed, float share) { return speed > 0 ? std::max(0.f, speed - speed * share) : 0; }

/// Speed lost over one step, never below standing still.
float SlowDown(float speed, float loss) { return speed > 0 ? std::max(speed - loss, 0.f) : 0.f; }

}  // namespace

// The result lies between -180 and 180: (0, 1) gives 90, (-1, 0) gives 180 and (0, -1) gives -90.
float DegreesOf(engine::Vec2 direction) { return std::atan2(direction.y, direction.x) * (180.f / 3.14159265f); }

// A life time of 0 or less counts as none given: 0 becomes 1.5, while 0.4 stays 0.4.
float LifeOf(const ParticleEffect& effect) { return effect.lifeTime > 0 ? effect.lifeTime : kHandFxLife; }

// The tools.

float FighterStateTools::Dt() const { return fighter_.engine().time().deltaTime; }

FighterMoveController2D* FighterStateTools::Mover() const { return fighter_.moveHandler; }

FighterFx* FighterStateTools::Fx() const { return fighter_.fx; }

// Asks the fighter anew on each call, so states that read through it follow a change of power data
// at once; a copy made in LoadData keeps the old figures until LoadData runs again.
const CharacterInfo& FighterStateTools::Data() const { return fighter_.currentPowerData(); }

// Without a mover the fighter counts as in the air, and Landed below never reports a landing.
bool FighterStateTools::Grounded() const { return Mover() && Mover()->isGrounded(); }

bool FighterStateTools::Landed() const { return Mover() && Mover()->becameGroundedThisFrame(); }

void FighterStateTools::Play(std::string_view animation) const { fighter_.PlayAnimation(animation); }

void FighterStateTools::Sound(SoundIndex sound) const { fighter_.PlaySound(sound); }

void FighterStateTools::Ghost(bool on) const {
  if (Fx()) Fx()->RunGhostFx(on, fighter_.GhostColor());
}

void FighterStateTools::Register(const std::string& templateName, int count, int max) const {
  if (Fx() && !templateName.empty()) Fx()->AddNewEffect(templateName, count, max);
}

// The effect's id is dropped here, so the state cannot give the effect back by hand; `life` is
// what returns it to the pool.
void FighterStateTools::SpawnAt(const ParticleEffect& effect, float degrees, bool attached, float life) const {
  if (Fx() && !effect.templateName.empty())
    Fx()->SpawnEffect(effect.templateName, fighter_.CalculatorSpawnPosition(effect.offset), degrees, attached, life);
}

// Idle.

void IdleStateBase::EnterState() { Play(Data().animIdle); }

void IdleStateBase::ExcuseState() { fighter().UpdateFacingEnemy(); }

// Move.

void MoveStateBase::ExcuseState() {
  engine::Vec2 direction = Direction();
  float dt = Dt();
  // The share of the gap to the target speed closed in this step. With the factor at 20, a step of
  // 0.02 s closes 0.4 of it; from 0.05 s on the clamp holds it at 1, so a long step reaches the
  // target without overshooting.
  float s = engine::Clamp01(dt * smoothedMovementFactor);
  float opY = fighter().GetOpDirection().y;
  // Only the vertical axis gets the bonus of 50, and it scales with the input: half a climb
  // towards an opponent above aims at half of moveSpeed.y + 50. Level with the opponent there is
  // none.
  bool towards = (opY < 0 && direction.y < 0) || (opY > 0 && direction.y > 0);
  float targetY = direction.y * (moveSpeed.y + (towards ? 50.f : 0.f));
  _velocity.x += (direction.x * moveSpeed.x - _velocity.x) * s;
  _velocity.y += (targetY - _velocity.y) * s;
  if (FighterMoveController2D* mover = Mover()) {
    mover->move(_velocity * (dt * FlightScale()));
    // The next step eases from the velocity the mover reports after the move, not from the one
    // asked for.
    _velocity = mover->velocity;
  }
  fighter().UpdateFacingEnemy();
  Animate(direction);
}

/// Forward and back are as the fighter faces: forward leaves footprints, back a puff of smoke.
void MoveStateBase::Animate(engine::Vec2 direction) {
  float dx = direction.x, dy = direction.y;
  bool grounded = Grounded();
  // A tie goes to the horizontal animations, so (0.7, 0.7) plays a forward or back move. With no
  // direction at all nothing new is played.
  if (std::abs(dx) < std::abs(dy)) {
    Play(dy > 0 ? "Move_Up" : (grounded ? "idle_3_1" : "Move_Down"));
  } else if (dx != 0) {
    bool forward = (dx > 0) == fighter().isFacingRight;
    Play(forward ? "Move_Forward" : "Move_Back");
    // The timer must fall below zero before the next puff, which spaces them about 0.1 s apart
    // going forward and 0.2 s going back. It stops counting once negative, so after a pause the
    // first grounded step can puff at once.
    if (grounded && timeSpamFX < 0) {
      if (Fx()) {
        if (forward)
          Fx()->SpawnMoveFX(dx < 0);
        else
          Fx()->SpawnSmokeFX();
      }
      timeSpamFX = forward ? 0.1f : 0.2f;
    }
  }
  if (Landed() && Fx()) Fx()->SpawnJumpFX();
  if (timeSpamFX >= 0) timeSpamFX -= Dt();
}

// Block.

void BlockStateBase::EnterState() {
  Sound(SoundIndex::JUMP);
  Play("Block");
}

void BlockStateBase::ReloadState(const ReloadStateParam*) { fighter().ForceFacingEnemy(); }

// Charge.

void ChargeEnergyStateBase::EnterState() {
  isMaxKi = false;
  // Below the maximum the wind-up starts. At the maximum PowerUp has the first say, and if it
  // declines, isMaxKi leaves ExcuseState nothing to do but keep the fighter turned.
  if (fighter().KI() < fighter().MaxKI()) {
    Play("buff_power_2_2_2");
    isActiveCharge = false;
    waitTime = Data().chargeEnergyData.waitTime;
    OnWindUp();
  } else if (!PowerUp()) {
    isMaxKi = true;  // the wind-up time is kept from the last charge
    Play("idle_3_1");
  }
}

void ChargeEnergyStateBase::ExcuseState() {
  if (!isMaxKi) {
    if (isActiveCharge) {
      Charge();
    } else {
      // The wait is tested before it is reduced, so even a wait of 0 takes a step: 0 is not below
      // 0, and the flow starts on the following one.
      if (waitTime < 0) StartFlow();
      waitTime -= Dt();
    }
  }
  fighter().UpdateFacingEnemy();
}

void ChargeEnergyStateBase::StartFlow() {
  isActiveCharge = true;
  Play("buff_power_2_2_2");
  if (!Fx()) return;
  Fx()->ShowAuraTranform(false, kPlainWhite);
  Fx()->ShowAura(true, Grounded(), Data().kiColor);
}

/// The last step of the flow may pass the maximum.
void ChargeEnergyStateBase::Charge() {
  BaseCharacter& f = fighter();
  if (f.KI() < f.MaxKI()) {
    // The recovery speed is per second: 20 adds 0.4 ki in a step of 0.02 s.
    if (Flowing()) f.KI(f.KI() + Data().chargeEnergyData.recoverySpd * Dt());
    return;
  }
  OnFull();
  // Stops ExcuseState from calling Charge again, so OnFull is called once per charge.
  isMaxKi = true;
  if (Fx()) Fx()->ShowAura(false, true, kPlainWhite);
  Play("idle_3_1");
}

// A charge can be cut off at any stage, so both auras are hidden whichever was showing.
void ChargeEnergyStateBase::ExitState() {
  if (!Fx()) return;
  Fx()->ShowAuraTranform(false, kPlainWhite);
  Fx()->ShowAura(false, true, kPlainWhite);
}

// Dash.

void DashStateBase::LoadData() { stateData = Data().dashStateData; }

// A cost of 30 may be paid with exactly 30 ki. Restart takes the ki without this check, so whoever
// calls it from within the dash has to ask first.
bool DashStateBase::CanEnterState() const { return fighter().KI() >= stateData.kiCost; }

void DashStateBase::Restart() {
  Play("Teleport");
  _runStateTime = 0;
  isAtk = false;
  Sound(SoundIndex::TELEPORT);
  fighter().KI(fighter().KI() - stateData.kiCost);
}

void DashStateBase::ExcuseState() {
  // isAtk lets the fighter appear once per teleport; Restart clears it for the next one.
  if (!isAtk && _runStateTime > stateData.waitTime) Appear();
  _runStateTime += Dt();
}

/// Beside the opponent, with the strike that reaches it from that side: sideways, from above or from below.
void DashStateBase::Appear() {
  BaseCharacter& f = fighter();
  engine::Vec2 d = Mover() ? Mover()->CalDashPosition() : engine::Vec2{};
  if (BaseCharacter* other = f.opponent()) f.TeleportTo(other->position() + d);
  f.UpdateFacingEnemy();
  if (f.animator) f.animator->Clear();
  // `d` points from the opponent to the fighter, so the larger axis tells the side: (30, 10) is to
  // the right and plays Atk_Combo_5, (10, 30) is above and plays Atk_Combo_4. A tie counts as
  // vertical.
  if (std::abs(d.x) > std::abs(d.y))
    Play(d.x > 0 ? "Atk_Combo_5" : "Atk_Combo_7");
  else
    Play(d.y > 0 ? "Atk_Combo_4" : "Atk_Combo_7");
  isAtk = true;
}

// Counter.

void CounterStateBase::LoadData() {
  stateData = Data().counterStateData;
  for (const ParticleEffect& effect : stateData.particleFx) Register(effect.templateName, 1, 5);
  for (const Projectile& shot : stateData.projectile) Register(shot.templateName, 1, 5);
}

void CounterStateBase::EnterState() {
  // Nothing in this state lowers the flag before ExitState, so it stays up through the counter
  // attack as well as the stance.
  fighter().canCounterAtk = true;
  Play("Counter_prepare");
  Ghost(true);
  Sound(SoundIndex::COUNTER);
  counterActive = false;
  _runStateTime = 0;
  spawnProjectileIndex = spawnFXIndex = 0;
  _counterSpeed = stateData.spd;
  _counterDirection = fighter().GetAtkDirection();
}

/// A counterable hit arrived: the stance becomes the counter attack, timed from now.
void CounterStateBase::ReloadState(const ReloadStateParam*) {
  counterActive = true;
  _runStateTime = 0;
  Play("Push");
  Ghost(false);
  fighter().ForceFacingEnemy();
}

/// The stance's speed is scaled by the friction factor once a step.
void CounterStateBase::ExcuseState() {
  if (counterActive) {
    SpawnDue();
  } else if (_runStateTime < stateData.moveTime) {
    if (Mover()) Mover()->moveATK(_counterDirection * _counterSpeed * Dt());
    // Friction here is the share of speed kept, not a loss as in the other states: at 0.9 a speed
    // of 200 becomes 180, then 162.
    _counterSpeed *= stateData.friction;
  } else {
    Ghost(false);
  }
  _runStateTime += Dt();
}

/// Each shot and effect of the counter fires once, in list order, when its time has come.
void CounterStateBase::SpawnDue() {
  BaseCharacter& f = fighter();
  engine::Vec2 aim = f.GetAtkDirection();
  const auto& shots = stateData.projectile;
  for (; spawnProjectileIndex < static_cast<int>(shots.size()); ++spawnProjectileIndex) {
    const Projectile& shot = shots[spawnProjectileIndex];
    // The loop stops at the first shot not yet due, so the list needs ascending times: with 0.5
    // before 0.2, the second waits for the first. The comparison is strict, so a time of 0 fires
    // on the second step, when the clock has left 0.
    if (shot.timeCreate >= _runStateTime) break;
    f.LaunchSkill(shot.templateName, f.CalculatorSpawnPosition(shot.offset), aim);
  }
  const auto& effects = stateData.particleFx;
  for (; spawnFXIndex < static_cast<int>(effects.size()); ++spawnFXIndex) {
    const ParticleEffect& effect = effects[spawnFXIndex];
    if (effect.timeCreate >= _runStateTime) break;
    SpawnAt(effect, DegreesOf(aim), false, LifeOf(effect));
  }
}

void CounterStateBase::ExitState() {
  fighter().canCounterAtk = false;
  Ghost(false);
}

// Hit reactions.

HitReactionState::HitReactionState(BaseCharacter& fighter, bool hard)
    : HitStateBase(fighter, hard ? StateID::HitHardStateID : StateID::HitNormalStateID),
      FighterStateTools(fighter),
      hard_(hard) {}

void HitReactionState::EnterState() {
  if (hard_) {
    fighter().canBeDashAtk = true;
    fighter().ForceFacingEnemy();
    Play("Hit_Normal_1");
    Ghost(true);
    Push();
  } else {
    // A normal hit starts the same way whether it is the first or a further one, so entry reuses
    // the reload.
    ReloadState(nullptr);
  }
  // Reached on entry alone; a further hit of the same kind goes through ReloadState and does not
  // call it.
  OnReacting();
}

void HitReactionState::ReloadState(const ReloadStateParam*) {
  BaseCharacter& f = fighter();
  f.ForceFacingEnemy();
  if (hard_) {
    Ghost(true);
    Play("Hit_Normal_1");
    f.UpdateFacingEnemy();
  } else if (hitData.hitDirection != HitDirection::None) {
    Play(hitData.hitDirection == HitDirection::Horizontal ? "Hit_Normal_1" : "Hit_Normal_0");
  }
  Push();
}

/// Away from the opponent, at the hit's force.
void HitReactionState::Push() {
  // Fixed at the moment of the hit: with the opponent at (1, 0) the push goes to (-1, 0), and it
  // does not follow the opponent afterwards.
  hitDirection = -fighter().GetOpDirection();
  _runStateTime = 0;
  _hitSpeed = hitData.pushForce;
}

void HitReactionState::ExcuseState() {
  float dt = Dt();
  if (_runStateTime < hitData.moveTime) {
    // Bounce reads what the mover has already met, so it runs first and this step's move takes the
    // turned direction.
    if (hard_) Bounce();
    if (Mover()) Mover()->move(hitDirection * _hitSpeed * dt);
    // The loss is a share of the current speed: at friction 2 and a step of 0.02 s, 300 falls to
    // 288. A share above 1 ends at 0 instead of reversing the push.
    _hitSpeed = Decay(_hitSpeed, hitData.friction * dt);
  } else if (hard_) {
    Ghost(false);
  }
  _runStateTime += dt;
}

/// A hard hit bounces off the walls and the sky, and stops its sideways push when it lands.
void HitReactionState::Bounce() {
  FighterMoveController2D* mover = Mover();
  if (!mover) return;
  if (mover->hitWall()) hitDirection.x = -hitDirection.x;
  if (mover->hitSky()) hitDirection.y = -hitDirection.y;
  if (!mover->becameGroundedThisFrame()) return;
  hitDirection.x = 0;
  Play("Hit_die");
  if (Fx()) Fx()->SpawnGroundSmashFX();
  fighter().UpdateFacingEnemy();
  fighter().canBeDashAtk = false;
  Sound(SoundIndex::GROUND_SMASH);
}

void HitReactionState::ExitState() {
  if (hard_) {
    fighter().canBeDashAtk = false;
    Ghost(false);
  }
  OnRecovering();
}

void HitReactionState::CheckNextState() {
  // Only the stun time ends the reaction; the move time may run out earlier, and the fighter then
  // stays stunned without sliding.
  if (_runStateTime > hitData.stunTime) Recover();
}

// Dead.

/// Knocked out in the air, the fighter is thrown away from the side it faces.
void DeadStateBase::EnterState() {
  // On the ground there is no fall to wait for, so the landing and its showDeadOne call happen at
  // once.
  if (Grounded()) return Land();
  Ghost(true);
  Play("Hit_die");
  _velocity.x = fighter().isFacingRight ? -500.f : 500.f;
}

/// Falling, it slows by its friction without ever turning back.
void DeadStateBase::ExcuseState() {
  FighterMoveController2D* mover = Mover();
  // Without a mover there is neither fall nor landing, so showDeadOne is not reached from here.
  if (!mover) return;
  if (!mover->isGrounded()) {
    float dt = Dt();
    _velocity.y -= gravity * dt;
    // At the default friction the throw of 500 loses 300 per second, so it would be spent after
    // about 1.7 s in the air.
    _velocity.x = engine::MoveTowards(_velocity.x, 0, friction * dt);
    mover->move(_velocity * dt);
    _velocity = mover->velocity;
  }
  // Asked after the move, so that a landing made in this very step is caught.
  if (!mover->becameGroundedThisFrame()) return;
  Ghost(false);
  Land();
}

void DeadStateBase::Land() {
  BaseCharacter& f = fighter();
  Play("Hit_die");
  if (Fx()) Fx()->SpawnGroundSmashFX();
  f.UpdateFacingEnemy();
  Sound(SoundIndex::GROUND_SMASH);
  if (f.context().showDeadOne) f.context().showDeadOne();
}

// Win.

void WinStateBase::EnterState() {
  RecordWin();
  fighter().StopFacingEnemy();
  // In the air the falling pose holds until ExcuseState sees the landing and changes it to the
  // standing one.
  Play(Grounded() ? "idle_1_1" : "Move_Down");
}

void WinStateBase::ExcuseState() {
  FighterMoveController2D* mover = Mover();
  if (!mover) return;
  if (!mover->isGrounded()) {
    _velocity.y -= gravity * Dt();
    mover->move(_velocity * Dt());
    _velocity = mover->velocity;
  }
  if (mover->becameGroundedThisFrame()) Play("idle_1_1");
}

// Combo step.

void AtkComboStateBase::LoadData() {
  const auto& steps = Data().atkData;
  // A step the definition does not have gets default data instead of reading past the list: with
  // three steps, index 3 is already one too many.
  stateData = _comboIndex < static_cast<int>(steps.size()) ? steps[_comboIndex] : AtkStateData{};
  Register(stateData.fx.templateName, 1, 10);
}

void AtkComboStateBase::EnterState() {
  BaseCharacter& f = fighter();
  _runStateTime = 0;
  _atkSpeed = stateData.spdMax;
  _atkDirection = f.GetAtkDirection();
  _isHitOP = _isHitBlock = isSpawnedFx = false;
  const std::array<const std::string*, 4> animations{&stateData.animATK_0, &stateData.animATK_1, &stateData.animATK_2,
                                                     &stateData.animATK_3};
  // Each step has its own animation by index; indices above 3 share animATK_3.
  Play(*animations[std::clamp(_comboIndex, 0, 3)]);
  f.UpdateFacingEnemy();
  Ghost(true);
  Sound(stateData.atkSound);
}

void AtkComboStateBase::ReloadState(const ReloadStateParam* reloadData) {
  auto* atk = dynamic_cast<const AtkReloadParam*>(reloadData);
  // A reload with no data, or with another kind of data, leaves the hit flags as they were.
  if (!atk) return;
  _isHitOP = atk->isHitOP;
  _isHitBlock = atk->isHitBlock;
}

/// A step that reached the opponent, or its guard, stops sliding at once.
void AtkComboStateBase::ExcuseState() {
  float dt = Dt();
  if (!_isHitOP && !_isHitBlock && _runStateTime < stateData.moveTime) {
    if (Mover()) Mover()->moveATK(_atkDirection * _atkSpeed * dt);
    // A fixed loss per second: at friction 1000 and a step of 0.02 s, 600 falls to 580, whatever
    // the speed was.
    _atkSpeed = SlowDown(_atkSpeed, stateData.friction * dt);
    // The effect can come out only while the step slides; contact or the end of the move time
    // before its timeCreate means it does not appear.
    SpawnFx();
  } else {
    Ghost(false);
  }
  _runStateTime += dt;
}

void AtkComboStateBase::SpawnFx() {
  const ParticleEffect& effect = stateData.fx;
  if (isSpawnedFx || effect.templateName.empty() || _runStateTime < effect.timeCreate) return;
  isSpawnedFx = true;
  SpawnAt(effect, fighter().EulerRight(), true, kHandFxLife);
}

/// Ki for a step that hit, even past the maximum.
void AtkComboStateBase::ExitState() {
  // The reward hangs on _isHitOP alone, not on _isHitBlock, and is paid on leaving, so a step cut
  // short after its hit still earns it.
  if (_isHitOP && fighter().KI() < fighter().MaxKI()) fighter().RecoveryKI();
  Ghost(false);
}

// Strong attack.

void SuperMoveStateBase::LoadData() { stateData = Data().superMoveData; }

void SuperMoveStateBase::EnterState() {
  BaseCharacter& f = fighter();
  _runStateTime = 0;
  _pushSpeed = stateData.spdMax;
  _atkDirection = f.GetAtkDirection();
  _isHitOP = false;
  Play("Atk_Strong_Dash");
  Ghost(true);
  Sound(stateData.pushSound);
  if (f.context().shakeCamera) f.context().shakeCamera(false);
}

/// The push reached the opponent, blocked or not: the blow follows, timed from now.
void SuperMoveStateBase::ReloadState(const ReloadStateParam*) {
  _isHitOP = true;
  // The clock restarts so that it measures the blow, however long the rush took.
  _runStateTime = 0;
  Ghost(false);
  Play("Atk_Strong_1");
  Sound(stateData.atkSound);
}

void SuperMoveStateBase::ExcuseState() {
  float dt = Dt();
  if (!_isHitOP && _runStateTime < stateData.moveTime) {
    if (Mover()) Mover()->moveATK(_atkDirection * _pushSpeed * dt);
    // Unlike the combo's slide, the loss is a share of the current speed, so the rush eases off
    // ever more gently: at friction 2 and a step of 0.02 s, 600 falls to 576, then to about 553.
    _pushSpeed = SlowDown(_pushSpeed, _pushSpeed * stateData.friction * dt);
  } else {
    Ghost(false);
  }
  _runStateTime += dt;
}

void SuperMoveStateBase::ExitState() { Ghost(false); }

// Ki blast.

void PhiTieuStateBase::LoadData() {
  stateData = Data().phiTieuData;
  Register(stateData.projectile.templateName, 3, 10);
  Register(stateData.particleFx.templateName, 3, 10);
}

bool PhiTieuStateBase::CanEnterState() const { return fighter().KI() >= stateData.kiCost; }

void PhiTieuStateBase::EnterState() { Throw(isLeftHand ? stateData.anim0 : stateData.anim1); }

void PhiTieuStateBase::Throw(std::string_view animation) {
  BaseCharacter& f = fighter();
  // The ki is spent when the throw starts, not when the blast leaves the hand, so a throw
  // interrupted early is still paid for.
  f.KI(f.KI() - stateData.kiCost);
  f.ForceFacingEnemy();
  Sound(SoundIndex::NORMAL_SKILL);
  Play(animation);
  // Clearing both flags and the clock starts the sequence over; a throw begun before the last
  // blast came out replaces that blast.
  isSpawnParticle = isSpawnProjectile = false;
  _runStateTime = 0;
}

void PhiTieuStateBase::ExcuseState() {
  BaseCharacter& f = fighter();
  // The clock advances before the checks, so a timeCreate of 0 fires on the first step that takes
  // any time.
  _runStateTime += Dt();
  const ParticleEffect& flash = stateData.particleFx;
  if (!isSpawnParticle && _runStateTime > flash.timeCreate) {
    isSpawnParticle = true;
    SpawnAt(flash, f.EulerRight(), true, kHandFxLife);
  }
  const Projectile& shot = stateData.projectile;
  if (!isSpawnProjectile && _runStateTime > shot.timeCreate) {
    isSpawnProjectile = true;
    // The aim is read as the blast leaves, so it follows an opponent who moved during the throw.
    f.LaunchSkill(shot.templateName, f.CalculatorSpawnPosition(shot.offset), f.GetOpDirection());
  }
}

// The hand changes on leaving the state: the first throw uses anim1, the next entry anim0. Calling
// Throw again without leaving keeps the hand.
void PhiTieuStateBase::ExitState() { isLeftHand = !isLeftHand; }

}  // namespace skyrend
