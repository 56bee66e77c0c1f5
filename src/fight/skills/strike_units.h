#pragma once
#include <functional>

#include "fight/skills/base_skill.h"

namespace skyrend {

/// A small striker that a skill fires and leaves to itself: it waits its start delay, then flies, strikes, and is
/// destroyed. It is made and destroyed rather than pooled, and it goes with its owner should the owner fall.
class StrikeUnit : public BaseSkill {
 public:
  float height = 10;  // hit radius
  float speed = 300;
  bool isRuning() const { return isRuning_; }
  /// Takes the hit record and the firing skill's mask, and starts running after `delay` s.
  void Init(BaseCharacter& owner, const HitData& hit, float delay, engine::LayerMask mask);
  void Run() { isRuning_ = true; }
  HitData hitData;

 protected:
  void Step(float dt) override;
  void OnOwnerGone() override { Finish(); }
  /// The unit's own part of Init.
  virtual void OnInit() {}
  /// A frame of flight while running.
  virtual void Fly(float dt) = 0;
  /// One circle cast, walked as every skill's; `onBody` answers whether the walk stops.
  void Cast(const std::function<bool(BaseCharacter&, engine::Vec2)>& onBody);
  /// Stops and goes at the end of the frame.
  void Finish();

 private:
  bool isRuning_ = false;
};

/// Flies along its own right and strikes once on its first body; destroyed on that hit or at the end of its life.
/// Its destruction waits for the end of the frame, so a walk that finds two bodies hits both.
class UltraSkillUnit : public StrikeUnit {
 public:
  float timeLeft = 2;

 protected:
  void OnInit() override { _timeLeft = timeLeft; }
  void Fly(float dt) override;

 private:
  float _timeLeft = 0;
};

/// Falls along its own down and strikes once; one that misses bursts on the arena's ground line.
class UltraSasukeUnit : public StrikeUnit {
 protected:
  void Fly(float dt) override;
};

/// Flies along its right and splits its record into `hitCount` equal hits, spaced by `hitTimer` but the last, which
/// lands on the next contact and calls back the skill that fired it.
class UltraSkillUnit1 : public StrikeUnit {
 public:
  float timeLeft = 2;
  bool slowWhenHit = false;
  float slowSpeed = 0;
  int hitCount = 1;
  float hitTimer = 0.15f;
  std::function<void()> OnEndHit;

  void Init(BaseCharacter& owner, const HitData& hit, float delay, engine::LayerMask mask,
            std::function<void()> onEndHit);
  /// With several hits the unit deals a share of the record's damage each (whole numbers), without rank effects.
  void SetHitData(const HitData& hit);
  int hitTime = 0;

 protected:
  void Fly(float dt) override;

 private:
  bool OnBody(BaseCharacter& victim, engine::Vec2 point);
  void Deal(BaseCharacter& victim, engine::Vec2 point);
  float _timeLeft = 0, currenSpeed = 0;
  double lastHitTime = SpacedHits::kNever;
};

}  // namespace skyrend
