#include "engine/tween/tweens.h"

#include <cmath>

#include "engine/routine/routine.h"
#include "engine/scene/node.h"

namespace engine {
namespace tween_detail {

/// One tween's state. The system owns it; handles only watch it.
struct TweenData {
  std::weak_ptr<char> owner;
  std::function<void()> start;       // reads the starting value when the delay is over
  std::function<void(float)> apply;  // sets the value for an eased progress
  std::function<void()> onComplete;
  float duration = 0;
  float delay = 0;
  double elapsed = 0;  // since the delay ended
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  bool unscaled = false;
  bool started = false;
  bool ended = false;
  bool completed = false;

  bool OwnerAlive() const { return !owner.expired(); }
  // What the calls captured may belong to the owner: nothing of it is kept once the tween is over.
  void Release() {
    ended = true;
    start = nullptr;
    apply = nullptr;
    onComplete = nullptr;
  }

  // The curve's value in a pass: a yoyo runs its odd passes backwards.
  float ValueAt(int64_t pass, float t) const {
    bool backwards = loopType == LoopType::Yoyo && pass % 2 == 1;
    return Evaluate(ease, backwards ? 1 - t : t);
  }
  float EndValue() const { return ValueAt(loops - 1, 1); }

  void Begin() {
    started = true;
    if (start) start();
  }

  void Finish() {
    if (OwnerAlive()) apply(EndValue());
    ended = completed = true;
    auto call = std::move(onComplete);
    if (call && OwnerAlive()) call();  // the last thing done: the call may end the owner, or this tween's system
  }

  void Advance(float delta) {
    if (ended) return;
    if (!OwnerAlive()) {
      ended = true;
      return;
    }
    if (!started) {
      delay -= delta;
      if (delay > 0) return;
      delta = -delay;
      Begin();
      if (!OwnerAlive()) return Advance(0);
    }
    elapsed += delta;
    if (duration <= 0) return Finish();
    auto pass = static_cast<int64_t>(std::floor(elapsed / duration));
    if (loops >= 0 && pass >= loops) return Finish();
    apply(ValueAt(pass, static_cast<float>((elapsed - static_cast<double>(pass) * duration) / duration)));
  }
};

}  // namespace tween_detail

using tween_detail::TweenData;

Tween& Tween::SetDelay(float seconds) {
  if (auto& d = data_; d && !d->started) d->delay = seconds;
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto& d = data_) d->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (auto& d = data_) {
    d->loops = count < 0 ? -1 : std::max(count, 1);
    d->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (auto& d = data_) d->unscaled = unscaled;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
  if (auto& d = data_) d->onComplete = std::move(call);
  return *this;
}

void Tween::Kill(bool complete) {
  auto d = data_;  // holds the state through the completion call
  if (!d || d->ended) return;
  if (!complete || !d->OwnerAlive()) {
    d->ended = true;
    return;
  }
  if (!d->started) d->Begin();
  if (d->loops < 0) d->loops = 1;  // an endless tween completes at the end of its pass
  d->Finish();
}

bool Tween::IsActive() const {
  auto& d = data_;
  return d && !d->ended && d->OwnerAlive();
}

bool Tween::IsCompleted() const {
  auto& d = data_;
  return d && d->completed;
}

void Tween::Awaiter::await_suspend(std::coroutine_handle<>) const {
  // The handle is a named local of the awaiting routine, so it outlives the wait.
  SetWait({RoutineWait::Kind::Condition, 0, [](const void* t) { return !static_cast<const Tween*>(t)->IsActive(); },
           tween});
}

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

Tweens& Tweens::In(Engine& engine) {
  if (auto* tweens = engine.GetSystem<Tweens>()) return *tweens;
  return engine.AddSystem<Tweens>();
}

Tween Tweens::Make(const Lifetime& owner, float duration, std::function<void()> start,
                   std::function<void(float)> apply) {
  auto data = std::make_shared<TweenData>();
  data->owner = owner.Token();
  if (!apply) apply = [](float) {};  // a tween of nothing still takes its time, for a routine to wait on
  data->duration = duration;
  data->start = std::move(start);
  data->apply = std::move(apply);
  tweens_.push_back(data);
  return Tween(data);
}

void Tweens::EarlyStep(Engine& engine) { Step(engine.time().deltaTime, engine.time().unscaledDeltaTime); }

void Tweens::Step(float scaledDelta, float unscaledDelta) {
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenData* t = tweens_[i].get();  // stays put while tweens made during the step grow the list
    t->Advance(t->unscaled ? unscaledDelta : scaledDelta);
  }
  std::erase_if(tweens_, [](const auto& t) {
    if (!t->ended && t->OwnerAlive()) return false;
    t->Release();
    return true;
  });
}

void Tweens::KillOwned(const Lifetime& owner, bool complete) {
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count && i < tweens_.size(); ++i)
    if (!tweens_[i]->owner.owner_before(owner.Token()) && !owner.Token().owner_before(tweens_[i]->owner))
      Tween(tweens_[i]).Kill(complete);
}

}  // namespace engine
