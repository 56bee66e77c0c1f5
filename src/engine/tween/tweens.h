#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/engine.h"
#include "engine/tween/ease.h"

namespace engine {

class Node;

enum class LoopType {
  Restart,  // each pass runs from the start again
  Yoyo,     // every other pass runs back along the same curve
};

namespace tween_detail {
struct TweenData;
}

/// A handle to one running tween: set it up right after creating it (it first moves in the next step), stop it, or
/// wait for it in a routine. The handle is harmless once the tween has ended; copies name the same tween.
///
/// Awaiting waits until the tween completes, is killed or dies with its owner. g++ 12 miscompiles a tween made inside
/// the co_await expression, so awaiting a temporary does not compile; name it first:
///   auto fade = tweens.Fade(...); co_await fade;
class Tween {
 public:
  Tween() = default;

  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  /// Passes in all; -1 repeats until killed. The delay comes once, before the first pass.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  /// Runs on real time, also while the game is paused.
  Tween& SetUnscaled(bool unscaled = true);
  /// Called once when the last pass ends (never when the tween is killed or its owner dies).
  Tween& OnComplete(std::function<void()> call);

  /// Stops the tween where it is; with `complete`, first jumps to its end and calls OnComplete.
  void Kill(bool complete = false);
  /// Not yet completed, killed or orphaned.
  bool IsActive() const;
  bool IsCompleted() const;

  struct Awaiter {
    const Tween* tween;
    bool await_ready() const { return !tween->IsActive(); }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const {}
  };
  Awaiter operator co_await() const& { return {this}; }
  /// A tween made inside the co_await expression would be miscompiled: name it first.
  void operator co_await() const&& = delete;

 private:
  friend class Tweens;
  explicit Tween(std::shared_ptr<tween_detail::TweenData> data) : data_(std::move(data)) {}
  // Shared so that the outcome stays readable; the system lets go of the tween's calls once it has ended.
  std::shared_ptr<tween_detail::TweenData> data_;
};

/// Runs every tween once a step, before the components update. Each tween belongs to an owner (anything with a
/// Lifetime: a node, a component) and ends silently the moment the owner is gone, so a tween never calls into a dead
/// object. Values that start "from where it is" are read when the delay ends, not when the tween is made.
class Tweens final : public System {
 public:
  Tweens();
  ~Tweens() override;

  /// The engine's tweens, added on first use.
  static Tweens& In(Engine& engine);

  /// A tween of eased progress: `apply` gets the eased 0-1 (beyond it for Back and Elastic) each step.
  template <class O>
  Tween Run(const O& owner, float duration, std::function<void(float)> apply) {
    return Make(owner.lifetime(), duration, nullptr, std::move(apply));
  }
  template <class O>
  Tween To(const O& owner, float from, float to, float duration, std::function<void(float)> set) {
    return Run(owner, duration, [from, to, set = std::move(set)](float e) { set(Lerp(from, to, e)); });
  }
  template <class O>
  Tween To(const O& owner, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> set) {
    return Run(owner, duration, [from, to, set = std::move(set)](float e) { set(Lerp(from, to, e)); });
  }
  template <class O>
  Tween To(const O& owner, Color from, Color to, float duration, std::function<void(Color)> set) {
    return Run(owner, duration, [from, to, set = std::move(set)](float e) { set(Lerp(from, to, e)); });
  }
  /// Counts whole numbers from `from` to `to` (a currency text): `set` is called only when the number changes.
  template <class O>
  Tween Count(const O& owner, int from, int to, float duration, std::function<void(int)> set) {
    return MakeCount(owner.lifetime(), from, to, duration, std::move(set));
  }
  /// Fades a colour's alpha from its present value, read through `get` when the tween starts.
  template <class O>
  Tween Fade(const O& owner, std::function<Color()> get, std::function<void(Color)> set, float alpha, float duration) {
    return MakeFade(owner.lifetime(), std::move(get), std::move(set), alpha, duration);
  }

  // The node's own transform, from where it is when the tween starts.
  Tween Move(Node& node, Vec2 worldTo, float duration);
  Tween MoveLocal(Node& node, Vec2 to, float duration);
  Tween Scale(Node& node, Vec2 to, float duration);
  Tween Rotate(Node& node, float degrees, float duration);
  /// Kicks the local position by `punch` and springs back, `vibrato` swings in all, each one away from the start
  /// `elasticity` times as far as the last one towards it. Ends where it began.
  Tween Punch(Node& node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
  /// Jitters the local position in random directions, `strength` at first and dying away, `vibrato` jumps a second.
  /// Ends where it began.
  Tween Shake(Node& node, float strength, float duration, int vibrato = 10);

  /// Stops every tween of that owner.
  template <class O>
  void KillOf(const O& owner, bool complete = false) {
    KillOwned(owner.lifetime(), complete);
  }

  void EarlyStep(Engine& engine) override;
  /// Moves every tween by the step's game and real time. Tweens made during this step first move in the next.
  void Step(float scaledDelta, float unscaledDelta);
  size_t Running() const { return tweens_.size(); }

 private:
  Tween Make(const Lifetime& owner, float duration, std::function<void()> start, std::function<void(float)> apply);
  Tween MakeCount(const Lifetime& owner, int from, int to, float duration, std::function<void(int)> set);
  Tween MakeFade(const Lifetime& owner, std::function<Color()> get, std::function<void(Color)> set, float alpha,
                 float duration);
  void KillOwned(const Lifetime& owner, bool complete);

  std::vector<std::shared_ptr<tween_detail::TweenData>> tweens_;
  Random random_;
};

}  // namespace engine
