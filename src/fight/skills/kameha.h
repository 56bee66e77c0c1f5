#pragma once
#include "fight/skills/base_skill.h"

namespace engine {
class BoxCollider;
class LineRenderer;
}  // namespace engine

namespace skyrend {

/// The beam most heroes fire: it grows from the hand toward the opponent, hits it in spaced beats and one end hit,
/// and can be pushed back by a clash-starting beam until it shrinks to nothing and its owner is knocked out of the
/// cast. The root, body and head are the children "startPoint", "midPoint" and "endPoint"; the head moves.
class Kameha : public BaseSkill {
 public:
  float height = 20;    // thickness of the hit box
  float moveSpeed = 1;  // unpushed, the beam grows by three times this many units a second
  bool slowWhenHit = false;
  float slowSpeed = 0;
  bool hitStopMove = false;  // the head stops advancing once the first hit has landed
  SpacedHits hits;
  HitDataIndexName hitdataIndexName = HitDataIndexName::KAME_END;
  HitDataIndexName hitDataIndexNameNormal = HitDataIndexName::KAME_NORMAL;

  engine::Node* startPoint = nullptr;
  engine::Node* midPoint = nullptr;
  engine::Node* endPoint = nullptr;
  engine::LineRenderer* lineRenderer = nullptr;

  void StartSkill(BaseCharacter& owner) override;
  void OwnerPushSpeed(float speed) override { currentSpeed += speed; }
  void OppenentPushSpeed(float speed) override { oppSpeed = speed; }
  bool CanHitOppenent() override;
  engine::Vec2 MeetingPoint(engine::Vec2 touched) const override;

  float currentSpeed = 0, oppSpeed = 0;
  float currentDistance = 0;
  float moveDirection = 1;
  bool isCheckHitKiBeam = false, canHitOp = false, isEndSkill = false;
  HitData hitNormal, hitData;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Step(float dt) override;
  /// Turns the beam at the opponent; a variant may aim otherwise.
  virtual void Aim();
  /// One contact with a fighter's body.
  virtual void OnBody(BaseCharacter& victim, engine::Vec2 point);

 private:
  void Reset();
  void Move(float dt);
  void Cast();
  void Resize();
  engine::Vec2 Heading() const;

  engine::BoxCollider* boxCollider2D = nullptr;
  engine::Vec2 endPointStart;
};

/// A beam of living wood: it does not turn at the opponent but mirrors its trunk to the opponent's side, deals four
/// beats, and its end hit too waits for the gap.
class UltraHashirama : public Kameha {
 public:
  UltraHashirama();
  engine::Node* tfFx = nullptr;

 protected:
  void Aim() override;
  void OnBody(BaseCharacter& victim, engine::Vec2 point) override;
};

}  // namespace skyrend
