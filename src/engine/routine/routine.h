#pragma once
#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

namespace engine {

class RoutineScheduler;
struct RoutineEntry;

/// A behaviour over time, written as a C++20 coroutine that waits with `co_await Seconds(1)`, `co_await NextFrame()`,
/// `co_await Until(condition)` or `co_await` another Routine. It is started by a component (Component::StartRoutine)
/// and dies with it: when the component is destroyed or its node deactivated, the routine is dropped at its
/// current wait, and its locals are destroyed.
///
/// g++ 12 miscompiles owning temporaries inside a co_await expression, so name a routine before awaiting it:
///   auto walk = WalkIn(); co_await walk;
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle self) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    std::coroutine_handle<> continuation;
    RoutineEntry* entry = nullptr;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  // Awaiting a routine runs it as a step of the awaiting one. Only a named routine can be awaited: g++ 12
  // miscompiles a temporary inside the co_await expression, so that form does not compile.
  struct Awaiter {
    Routine* routine;
    bool await_ready() const noexcept { return !routine->handle_ || routine->handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
      return routine->Await(awaiting);
    }
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() & noexcept { return {this}; }
  void operator co_await() && = delete;

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle handle) : handle_(handle) {}
  std::coroutine_handle<> Await(std::coroutine_handle<> awaiting) noexcept;
  void Reset() {
    if (handle_) std::exchange(handle_, {}).destroy();
  }
  Handle handle_;
};

/// What a suspended routine waits for; the scheduler checks it once a step.
struct RoutineWait {
  enum class Kind { Frame, Scaled, Unscaled, Condition } kind = Kind::Frame;
  double until = 0;
  bool (*test)(const void*) = nullptr;
  const void* context = nullptr;
};

/// The routine that is running right now; waits register on it.
RoutineEntry* CurrentRoutine();
void SetWait(RoutineWait wait);
double ScaledNow();
double UnscaledNow();

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) const { SetWait({RoutineWait::Kind::Frame}); }
  void await_resume() const noexcept {}
};

/// Waits seconds of game time, which stops while the time scale is 0.
struct Seconds {
  explicit Seconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return seconds <= 0; }
  void await_suspend(std::coroutine_handle<>) const { SetWait({RoutineWait::Kind::Scaled, ScaledNow() + seconds}); }
  void await_resume() const noexcept {}
};

/// Waits seconds of real time, whatever the time scale.
struct RealSeconds {
  explicit RealSeconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return seconds <= 0; }
  void await_suspend(std::coroutine_handle<>) const { SetWait({RoutineWait::Kind::Unscaled, UnscaledNow() + seconds}); }
  void await_resume() const noexcept {}
};

/// Waits until the condition holds, testing it once a step (and at once). The condition lives in the awaiting
/// routine's frame, so it must own nothing: capture `this` or pointers, never strings or containers by value.
template <class F>
struct Until {
  static_assert(std::is_trivially_destructible_v<F>, "a wait's condition must own nothing");
  explicit Until(F condition) : condition(condition) {}
  F condition;
  bool await_ready() const { return condition(); }
  void await_suspend(std::coroutine_handle<>) const {
    SetWait({RoutineWait::Kind::Condition, 0, [](const void* c) { return (*static_cast<const F*>(c))(); }, &condition});
  }
  void await_resume() const noexcept {}
};

/// Waits while the condition holds.
template <class F>
auto While(F condition) {
  static_assert(std::is_trivially_destructible_v<F>, "a wait's condition must own nothing");
  return Until([condition] { return !condition(); });
}

}  // namespace engine
