#pragma once
#include <string>

#include "engine/core/ref.h"
#include "fight/skills/base_skill.h"

namespace engine {
class LineRenderer;
}

namespace skyrend {

/// What the beams that start clashes share: their push speeds, the test of an opposing beam they touch and, once
/// clashing, the push on that beam every frame they still touch it. A clash begins only when both beams' lines
/// reach a fighter. An answering beam is usually touched first where it cannot, near the caster's hands while the
/// sweep is still overhead, so the test is made again on every touch until the two lines meet on the way down.
/// Where the two meet burns a knot of light, which swells and leans toward the side being pushed back, and bursts
/// when the clash is over.
class ClashBeam : public BaseSkill {
 public:
  float moveSpeed = 1;
  float currentSpeed = 0, oppSpeed = 0;
  bool isCheckHitKiBeam = false, canHitOp = false, isEndSkill = false;
  HitData hitData;
  std::string knotFx = "fx_clash_knot", burstFx = "fx_clash_burst";

  void OwnerPushSpeed(float speed) override { currentSpeed += speed; }
  void OppenentPushSpeed(float speed) override { oppSpeed = speed; }
  /// The knot's lean: how fast the meeting point moves toward the opponent (negative: toward the owner).
  float knotLean() const { return lean_; }
  engine::Node* knot() const { return knot_.get(); }

 protected:
  void ResetClash();
  /// The walk's answer for an opposing beam: true while this beam pushes it, which ends the cast for the frame.
  bool OnBeam(BaseSkill& beam, engine::Vec2 touched);
  /// The single end hit of the clash starters: sound, hit, effect, end message.
  bool EndHit(BaseCharacter& victim, engine::Vec2 point);
  /// After each cast: the knot follows the meeting point while this beam pushes, and bursts once it does not.
  void ShowKnot(float dt);
  void OnDisable() override;
  WalkRules clashRules{.onBeam = [this](BaseSkill& beam, engine::Vec2 touched) { return OnBeam(beam, touched); }};
  double _coolDown = 0;
  bool pushing_ = false;  // this beam pushed the other one in its last cast
  engine::Vec2 meeting_;  // where the two beams met in the last cast

 private:
  void DropKnot(bool burst);

  engine::Ref<BaseSkill> pushed_;
  engine::Ref<engine::Node> knot_;
  engine::Vec2 knotAt_;
  float lean_ = 0;
};

/// A sweeping beam: after its wait it swings about its root and starts a clash with any beam it crosses whose line
/// reaches a fighter, as does the owner's. Locked with the other beam it holds its angle, so that the contest is
/// decided by pushing and not by the sweep drifting off the other beam. One hit in all.
class UltraBeamVegeto : public ClashBeam {
 public:
  engine::Node* tfStart = nullptr;  // the child "tfStart", the beam's root
  engine::Node* tfEnd = nullptr;    // the child "tfEnd", its tip
  float height = 400;               // the beam's length
  float delay = 0;                  // s before the beam acts
  float delayScale = 0;             // s before it starts to grow
  float startTilt = 0;              // degrees short of overhead, toward the facing, at which the sweep starts

  UltraBeamVegeto() { moveSpeed = 1; }  // degrees a second
  void StartSkill(BaseCharacter& owner) override;
  bool CanHitOppenent() override;

 protected:
  void Awake() override;
  void Step(float dt) override;

 private:
  void Ray(std::vector<engine::ShapeHit>& into);
  void DrawTo(engine::Vec2 knot);
  void DrawWhole();
  float _skillDirect = 1;
  engine::LineRenderer* strip_ = nullptr;
};

/// A ball of gathered light that swells, then flies at the opponent and starts a clash with a beam it meets while
/// touching a fighter. Pushed harder than its own speed, it rolls back.
class UltraGenki : public ClashBeam {
 public:
  float height = 40;  // hit radius
  float delay = 0;    // the swelling, before it flies

  void StartSkill(BaseCharacter& owner) override;
  bool CanHitOppenent() override;

 protected:
  void Step(float dt) override;
};

}  // namespace skyrend
