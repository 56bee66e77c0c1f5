/*
 * Drives the ultimates that strike through overlap queries: three test a circle round the owner,
 * two a box that rides on the skill's nodes. StartSkill copies hit records from the owner and
 * resets the cast's state, so it has to run before Step on each cast. Step fills hits_, and Walk
 * passes victims to a lambda that picks a record for Deliver. The circle strikes stop querying
 * through isEndSkill, while the box strikes keep casting as long as _isInit holds and share their
 * beat logic in AreaStrike::Cast.
 */
#include "fight/skills/ultra_strikes.h"

#include <algorithm>
#include <cmath>

#include "core/catalogue/character_info.h"
#include "core/catalogue/config_hero_data.h"
#include "core/match/game_manager.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/world/camera.h"
#include "fight/arena/map_info.h"
#include "fight/fighter/base_character.h"
#include "fight/fighter/node_geometry.h"
#include "fight/hits/check_atk_collider.h"

namespace skyrend {
namespace {

/// The circle round the owner that the dash strikes cast.
bool OwnerCircleHitsBody(BaseSkill& skill, engine::Physics& physics, float radius,
                         std::vector<engine::ShapeHit>& into) {
  into.clear();
  physics.OverlapCircle(skill.owner()->position(), radius, skill.targetMask, into);
  for (const engine::ShapeHit& hit : into) {
    auto* area = hit.collider->node().Get<HitboxArea>();
    if (area && hit.collider->node().tag.empty()) return true;
  }
  return false;
}

/// A record like `hit` but with its own damage and push, and no effects.
HitData Plain(const HitData& hit, int dame, float pushForce) {
  // Fields not named here, hitFx among them, take HitData's defaults, so the caller has to pass an
  // effect to Deliver itself.
  return HitData{.index = hit.index,
                 .hitType = hit.hitType,
                 .hitDirection = hit.hitDirection,
                 .dame = dame,
                 .hitSound = hit.hitSound,
                 .pushForce = pushForce,
                 .friction = hit.friction,
                 .stunTime = hit.stunTime,
                 .moveTime = hit.moveTime,
                 .canCounter = hit.canCounter,
                 .canBreakBlock = hit.canBreakBlock};
}

}  // namespace

void UltraKakashi::StartSkill(BaseCharacter& owner) {
  BaseSkill::StartSkill(owner);
  hitData = OwnerHit(hitName);
  ResetClash();
  MapInfo* m = Arena();
  engine::Vec2 p = node().WorldPosition(), r = RightOf(node());
  engine::Vec2 t = p + r * space;
  // std::clamp is undefined when the low bound exceeds the high one, so the high bound is raised
  // if need be: left 100 and right 50 give x = 100.
  if (m)
    t = {std::clamp(t.x, m->left, std::max(m->left, m->right)),
         std::clamp(t.y, m->ground, std::max(m->ground, m->sky))};
  // Time follows the clamped distance: 400 units at 1200 take 0.33 s and give a timer of 0.53 s,
  // 120 units take 0.1 s and give 0.3 s. A speed of zero skips the division.
  float duration = speed > 0 ? Distance(p, t) / speed : 0;
  auto& tweens = engine::Tweens::In(engine());
  tweens.Move(node(), t, duration);
  tweens.Move(owner.node(), t, duration);
  _coolDown = duration + 0.2;
}

void UltraKakashi::Step(float dt) {
  // A landed hit ends only the querying; the timer below runs on, so the dash completes before
  // SendEnd.
  if (!isEndSkill) {
    hits_.clear();
    physics().OverlapCircle(owner()->position(), height, targetMask, hits_);
    Walk(hits_, {}, [this](BaseCharacter& victim, engine::Vec2 point) {
      isEndSkill = true;
      owner()->PlaySound(hitData.hitSound);
      Deliver(victim, hitData, point, hitData.hitFx, 0);
      return true;
    });
  }
  _coolDown -= dt;
  if (_coolDown <= 0) SendEnd();
}

// Filling probe_ instead of hits_ keeps this question from overwriting the list that Step walks.
bool UltraKakashi::CanHitOppenent() { return OwnerCircleHitsBody(*this, physics(), height, probe_); }

void UltraSanji::StartSkill(BaseCharacter& owner) {
  BaseSkill::StartSkill(owner);
  hitData = OwnerHit(hitName);
  hitNormal = OwnerHit(hitNormalName);
  hits.Reset();
  ResetClash();
  moveDirect = owner.Right();
  _coolDown = timeLeft + 0.2;
}

void UltraSanji::Step(float dt) {
  if (!isEndSkill) {
    hits_.clear();
    physics().OverlapCircle(owner()->position(), height, targetMask, hits_);
    Walk(hits_, {}, [this](BaseCharacter& victim, engine::Vec2 point) {
      if (isEndSkill) return true;
      // One counter serves the whole skill, so two bodies touched in the same frame draw on the
      // same run of beats. A contact that falls between beats gives None and does no damage.
      switch (hits.Contact(Now())) {
        case SpacedHits::Beat::End:
          Deliver(victim, hitData, point, hitData.hitFx, 0);
          isEndSkill = true;
          SendEnd();
          return true;
        case SpacedHits::Beat::Normal:
          Deliver(victim, hitNormal, point, RankFx(hitNormal), 0);
          break;
        case SpacedHits::Beat::None:
          break;
      }
      return false;
    });
    MapInfo* m = Arena();
    engine::Vec2 p = node().WorldPosition();
    // The charge stands still on both axes once its node is within 40 units of an edge, or when
    // there is no arena, though hits and timer go on.
    if (m && p.x > m->left + 40 && p.x < m->right - 40 && p.y > m->ground + 40 && p.y < m->sky - 40) {
      engine::Vec2 step = moveDirect * (speed * dt);
      node().SetWorldPosition(p + step);
      owner()->node().SetWorldPosition(owner()->position() + step);
      if (hits.hitTime > 0 && opponent()) opponent()->node().SetWorldPosition(opponent()->position() + step);
    }
  }
  _coolDown -= dt;
  if (_coolDown <= 0) SendEnd();
}

bool UltraSanji::CanHitOppenent() { return OwnerCircleHitsBody(*this, physics(), height, probe_); }

void UltraTruks::StartSkill(BaseCharacter& owner) {
  BaseSkill::StartSkill(owner);
  if (owner.isHumanSide() && owner.context().cameraShowP1) owner.context().cameraShowP1(100);
  hitData = OwnerHit(hitName);
  // hitData has to be read first, since Damage() works from it. A damage of 103 splits into beats
  // of 20 and an end hit of 3, and 5 * 20 + 3 = 103.
  auto [beat, rest] = Split(Damage());
  hitNormal = Plain(hitData, beat, hitData.pushForce / 100);
  hitEnd = Plain(hitData, rest, hitData.pushForce);
  hits.Reset();
  ResetClash();
  _coolDown = delay;
}

/// Worked out for the human side whoever casts it, as the hero's own damage would be.
int UltraTruks::Damage() const {
  FightContext& fight = owner()->context();
  BaseCharacter* human = fight.human.get();
  const CharacterInfo* hero = fight.game && fight.heroes ? fight.heroes->Hero(fight.game->player()) : nullptr;
  return hero ? hitData.getDamage(human ? human->Level : 0, hero->heroDataRecord) : hitData.dame;
}

void UltraTruks::Step(float dt) {
  if (isEndSkill) return;
  // The wind-up deals no hits, and the frame that uses up the timer still returns, so the first
  // query comes a frame later.
  if (_coolDown > 0) {
    _coolDown -= dt;
    if (_coolDown <= 0 && owner()->isHumanSide() && owner()->context().resetCameraShow)
      owner()->context().resetCameraShow();
    return;
  }
  hits_.clear();
  physics().OverlapCircle(owner()->position(), height, targetMask, hits_);
  Walk(hits_, {}, [this](BaseCharacter& victim, engine::Vec2 point) {
    if (isEndSkill) return true;
    SpacedHits::Beat beat = hits.Contact(Now());
    if (beat == SpacedHits::Beat::None) return false;
    bool end = beat == SpacedHits::Beat::End;
    owner()->PlaySound(hitData.hitSound);
    Deliver(victim, end ? hitEnd : hitNormal, point, hitData.hitFx, 0);
    if (end) {
      isEndSkill = true;
      SendEnd();
    }
    return end;
  });
}

bool UltraTruks::CanHitOppenent() { return OwnerCircleHitsBody(*this, physics(), height, probe_); }

void AreaStrike::Awake() {
  if (!boxHit) boxHit = node().FindDeep("boxHit");
}

void AreaStrike::StartStrike(BaseCharacter& owner) {
  BaseSkill::StartSkill(owner);
  node().rotation = 0;
  _hitData = OwnerHit(hitName);
  _hitDataNormal = OwnerHit(hitNormalName);
  // Without this reset a second cast could find _hitNum at hitCount and go straight to the end
  // hit.
  _hitNum = 0;
  _lastHitTime = SpacedHits::kNever;
  _isInit = true;
}

/// There is no end flag: the end hit lands on every frame of contact until the skill is taken back.
void AreaStrike::Cast(bool atVictim, const std::function<void()>& onContact) {
  auto* box = boxHit ? boxHit->Get<engine::BoxCollider>() : nullptr;
  if (!box) return;
  hits_.clear();
  physics().OverlapBox(boxHit->WorldPosition(), box->size, 0, targetMask, hits_);
  Walk(hits_, {}, [&](BaseCharacter& victim, engine::Vec2 point) {
    if (onContact) onContact();
    engine::Vec2 at = atVictim ? victim.position() : point;
    // With hitCount 5 and hitTimer 0.15 five normal beats land more than 0.15 s apart; the next
    // contact gets the end hit without waiting for the timer. isOneHit skips the beats.
    if (isOneHit || _hitNum >= hitCount) {
      Deliver(victim, _hitData, at, _hitData.hitFx, 0);
      SendEnd();
    } else if (Now() - _lastHitTime > hitTimer) {
      ++_hitNum;
      _lastHitTime = Now();
      Deliver(victim, _hitDataNormal, at, RankFx(_hitDataNormal), 0);
    }
    return false;
  });
}

void UltraHagoromo::Awake() {
  AreaStrike::Awake();
  if (!tfHit) tfHit = node().Find("tfHit");
}

void UltraHagoromo::StartSkill(BaseCharacter& owner) {
  StartStrike(owner);
  _currentSpeed = speed;
  if (tfHit && opponent()) {
    tfHit->SetWorldPosition(opponent()->position() + engine::Vec2{0, 200});
    tfHit->SetActive(true);
  }
}

void UltraHagoromo::Step(float dt) {
  if (!_isInit || !tfHit) return;
  // Moves along the part's own downward axis, so a rotated part falls at a slant. The cast comes
  // after the move, so a slowdown on contact shows from the next frame.
  tfHit->SetWorldPosition(tfHit->WorldPosition() - UpOf(*tfHit) * (_currentSpeed * dt));
  Cast(false, [this] {
    if (slowWhenHit) _currentSpeed = slowSpeed;
  });
}

void UltraHagoromo::OnDisable() {
  if (tfHit) tfHit->SetActive(false);
  _isInit = false;
  BaseSkill::OnDisable();
}

void UltraOrochi::Awake() {
  AreaStrike::Awake();
  if (tfUnits.empty())
    for (auto& child : node().children())
      if (child->name() == "blade") tfUnits.push_back(child.get());
  // Saved in the order of tfUnits, because OnDisable pairs the two lists by index to put the
  // blades back.
  for (engine::Node* unit : tfUnits) cachePosUnits.push_back(unit->position);
}

/// Across the screen, wherever the camera looks.
void UltraOrochi::StartSkill(BaseCharacter& owner) {
  StartStrike(owner);
  engine::Vec2 at = owner.opponent() ? (owner.position() + owner.opponent()->position()) / 2 : owner.position();
  if (engine::Scene* scene = owner.node().scene())
    for (auto& root : scene->roots())
      if (auto* camera = root->GetInChildren<engine::Camera>()) {
        at = camera->node().WorldPosition();
        break;
      }
  node().SetWorldPosition(at);
  // Blades move towards local +x, so mirroring the node makes them stream the other way for a
  // flipped owner.
  node().scale.x = owner.Flip() ? -1.f : 1.f;
  _delayHit = delayHit;
}

void UltraOrochi::Step(float dt) {
  if (!_isInit) return;
  for (engine::Node* unit : tfUnits) {
    unit->position.x += speed * dt;
    // A blade past 530 re-enters at -530 in local space at a new random height, so a few nodes
    // make an endless stream.
    if (unit->position.x > 530) unit->position = {-530, static_cast<float>(random().Range(-90, 50))};
  }
  if (_delayHit > 0) {
    _delayHit -= dt;
    return;
  }
  Cast(true);
}

void UltraOrochi::OnDisable() {
  for (size_t i = 0; i < tfUnits.size() && i < cachePosUnits.size(); ++i) tfUnits[i]->position = cachePosUnits[i];
  _isInit = false;
  BaseSkill::OnDisable();
}

}  // namespace skyrend
