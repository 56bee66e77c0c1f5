#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/catalogue/hit_data.h"
#include "engine/core/ref.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace engine {
class EffectPool;
class Node;
class Random;
}  // namespace engine

namespace skyrend {

class BaseCharacter;
class MapInfo;

/// Collider tags of skill objects: a projectile that any other skill's cast destroys, and a beam that can clash.
inline constexpr const char* kKiBlastTag = "KI_BLAST";
inline constexpr const char* kKiBeamTag = "KI_BEAM";
/// The layer every skill template is on; a skill's casts see it and the opponent's body layers.
inline constexpr int kSkillLayer = 10;

/// Something a hero throws, fires or calls down. The casting state spawns it from its fighter's pool, aims it and
/// starts it; from then on it runs by itself, hits only through the victim's OnGetHit, and tells its owner's state
/// how the cast goes (over, held in a clash, lost). It never changes a fighter's state itself. Should its owner fall
/// or vanish mid-cast it goes quiet and returns itself, so no step ever reaches into a fighter that is gone.
class BaseSkill : public engine::Component {
 public:
  engine::LayerMask targetMask = 0;
  /// Actions authored on the template: run at the end of a start, and when the object is returned.
  std::vector<std::function<void()>> OnStart, OnEnd;

  /// Takes the owner and aims every cast at the skill layer and the owner's opponent, never at the owner's body.
  virtual void StartSkill(BaseCharacter& owner);
  /// The owner pushes in a beam clash.
  virtual void OwnerPushSpeed(float speed) { (void)speed; }
  /// The opposing beam pushes this one, for this frame.
  virtual void OppenentPushSpeed(float speed) { (void)speed; }
  /// Does this skill's path reach a fighter's body?
  virtual bool CanHitOppenent() { return false; }
  /// Another skill has destroyed this one.
  virtual void GetDestroy() {}
  /// Where a clash on this beam shows, when a clash-starting beam touched it at `touched`: a beam with a head meets
  /// the other at its head.
  virtual engine::Vec2 MeetingPoint(engine::Vec2 touched) const { return touched; }

  /// Jostles the opponent by up to 30 units each way, kept 40 units inside the arena.
  void RandomMoveOpponent();

  BaseCharacter* owner() const { return owner_.get(); }
  BaseCharacter* opponent() const;
  bool started() const { return started_; }

 protected:
  /// A skill's own work of one frame; runs only while its owner stands.
  virtual void Step(float dt) { (void)dt; }
  /// The owner has fallen or gone: a pooled skill goes back to its pool.
  virtual void OnOwnerGone() { ReturnToPool(); }
  /// Puts the skill under another node (its owner, to move with it) without counting as a return to the pool.
  void MoveUnder(engine::Node& parent);
  /// Takes an owner and a ready mask without the skill layer's rule; for the strike units a skill fires.
  void TakeOwner(BaseCharacter& owner, engine::LayerMask mask);
  void Update() final;
  void OnDisable() override;

  // Telling the owner's state.
  void SendEnd();
  void SendHold();
  void SendLost();

  // The cast walk: what a query found, taken in the order found.
  struct WalkRules {
    bool destroyKiBlasts = true;
    /// A beam of the other side was found; answers whether the walk stops there. Only the clash starters ask.
    std::function<bool(BaseSkill& beam, engine::Vec2 touched)> onBeam;
  };
  /// Walks `hits`: skips the skill's own colliders, destroys ki balls, hands beams to `onBeam`, and calls `onBody`
  /// with the fighter and the contact for each body area. `onBody` answers whether the walk stops.
  template <class OnBody>
  void Walk(const std::vector<engine::ShapeHit>& hits, const WalkRules& rules, OnBody&& onBody) {
    for (const engine::ShapeHit& hit : hits) {
      if (!started_) return;  // a step of the walk may have sent this skill back
      Sorted sorted = Sort(hit, rules);
      if (sorted.stop) return;
      if (sorted.victim && onBody(*sorted.victim, hit.point)) return;
    }
  }
  /// A result of the walk: the fighter whose body it is (none to pass it by), or a beam that ends the walk.
  struct Sorted {
    BaseCharacter* victim = nullptr;
    bool stop = false;
  };
  Sorted Sort(const engine::ShapeHit& hit, const WalkRules& rules);
  /// Runs the template's start actions.
  void RunOnStart();
  /// Is this collider one of the skill's own?
  bool IsOwn(const engine::ShapeHit& hit) const;
  static BaseSkill* SkillOf(const engine::ShapeHit& hit);
  static BaseCharacter* BodyOf(const engine::ShapeHit& hit);

  // Hits and their effects.
  /// The owner's record of that name, or an empty one.
  HitData OwnerHit(HitDataIndexName name) const;
  /// The hit's effect for the owner's rank-ups.
  std::string RankFx(const HitData& hit) const;
  /// The victim takes the hit, and the named effect shows at the point (returned after `fxLife` s when above 0).
  void Deliver(BaseCharacter& victim, const HitData& hit, engine::Vec2 point, const std::string& fx, double fxLife);
  /// An effect of the owner's pool; null when there is no pool or no template of that name.
  engine::Node* SpawnFx(const std::string& name, engine::Vec2 at, double life, float rotation = 0,
                        engine::Node* parent = nullptr);
  engine::EffectPool* Pool() const;
  /// Back to the pool that gave it out (after `seconds`), or simply switched off when it came from none.
  void ReturnToPool(double seconds = 0);

  double Now() const;
  MapInfo* Arena() const;
  engine::Random& random() const;
  engine::Physics& physics() const;

  std::vector<engine::ShapeHit> hits_;   // kept between frames so that a cast allocates nothing
  std::vector<engine::ShapeHit> probe_;  // for the reach test, which may run inside a walk

 private:
  engine::Ref<BaseCharacter> owner_;
  bool started_ = false;
  bool moving_ = false;
  void Message(bool endSkill, bool hitSuperSkill, bool loseHitFight);
};

/// Spaced hits: `hitCount` normal hits at least `hitTimer` apart (or the gaps of `hitTimerCustom`), then the end
/// hit. The first contact hits at once.
struct SpacedHits {
  int hitCount = 5;
  float hitTimer = 0.15f;
  bool isOneHit = false;
  bool useHitTimerCustom = false;
  std::vector<float> hitTimerCustom;
  int hitTime = 0;
  double lastHitTime = kNever;

  static constexpr double kNever = -1e9;
  enum class Beat { None, Normal, End };
  void Reset() {
    hitTime = 0;
    lastHitTime = kNever;
  }
  bool EndDue() const { return isOneHit || hitTime >= hitCount; }
  /// The gap before the next normal hit has passed.
  bool GapPassed(double now) const { return now - lastHitTime > Gap(); }
  /// What a contact at `now` deals, counting a normal hit when it lands.
  Beat Contact(double now);
  float Gap() const;
};

}  // namespace skyrend
