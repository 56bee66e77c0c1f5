#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/hit_data.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
class SkeletonAnimation;
class SkeletonData;
}  // namespace engine

namespace skyrend {

class BaseCharacter;

/// The skeletal figure a fighter animates, as the fighter needs it. The skeleton runtime stands behind it and calls
/// the driver's three handlers (start, complete, event) as its tracks play.
class SkeletonView {
 public:
  virtual ~SkeletonView() = default;
  /// The animation now on the track; empty when none.
  virtual std::string_view CurrentAnimation(int track) const = 0;
  virtual void SetAnimation(int track, std::string_view name, bool loop) = 0;
  virtual void ClearTracks() = 0;
  /// Starts the figure again from this rig and skin; the view goes on reporting to the same driver.
  virtual void SetRig(const std::string& rig, const std::string& skin) = 0;
  virtual void SetTimeScale(float scale) = 0;
};

/// The names of a rig's bones, in the rig's order.
std::vector<std::string> GetBoneNames(const engine::SkeletonData& dataAsset);

/// Which hit record the "Hit" event of a melee animation selects; NONE for an animation that carries no melee hit.
HitDataIndexName HitRecordOfAnimation(std::string_view animation);
/// The skill animations whose "Hit" event means nothing here: their skills settle their own hits.
bool IgnoresHitEvent(std::string_view animation);
/// The dash attacks hit from their first frame.
bool ArmsOnStart(std::string_view animation);

/// Drives the fighter's skeleton and turns its animations into melee hits: the "Hit" event of an attack selects the
/// hit record and arms the attack box "ATK_COLLIDER"; the next animation or the end of this one disarms it. The
/// event is the only thing that arms it; no timer stands in for it. The box looks for its target the moment it is
/// armed, so that a long step that crosses the event and the animation's end together still lands the hit.
class HeroAnimator : public engine::Component {
 public:
  void Bind(SkeletonView* view) { mSkeletonView = view; }
  /// Drives this figure of the skeleton runtime; done by itself for the first figure among the fighter's children.
  void Bind(engine::SkeletonAnimation& figure);
  SkeletonView* SkeletonViewOf() const { return mSkeletonView; }
  engine::Node* attackCollider() const { return mAttackCollider.get(); }

  /// Plays `name` on track 0 unless it already plays; only the idle loops.
  void Play(std::string_view name);
  void PlayAny(std::string_view name);
  void Clear();
  void ChangeSkin(const std::string& name);
  /// The rig of the active member's definition.
  void GetDataAsset(bool isPlayer);
  void SetTimeScale(float scale);

  // The skeleton's handlers.
  void OnAnimationStart(std::string_view animation);
  void OnAnimationComplete(std::string_view animation);
  void OnAnimationEvent(std::string_view animation, std::string_view eventName);

 protected:
  void Awake() override;

 private:
  void FindParts();
  void Arm(bool armed);

  SkeletonView* mSkeletonView = nullptr;
  std::unique_ptr<SkeletonView> ownView_;
  engine::Ref<engine::Node> mAttackCollider;
  BaseCharacter* mCharacter = nullptr;
  std::string rig_, skin_;
};

}  // namespace skyrend
