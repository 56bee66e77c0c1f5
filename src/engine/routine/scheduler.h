#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/routine.h"

namespace engine {

class Component;

/// A running routine: its outermost frame, the innermost one that is waiting, and what it waits for.
struct RoutineEntry {
  Routine root;
  std::coroutine_handle<> leaf;
  RoutineWait wait;
  Component* owner = nullptr;
  std::weak_ptr<char> ownerAlive;
  uint64_t id = 0;
  bool done = false;
  bool cancelled = false;
  bool running = false;
};

/// Names one started routine, to stop it early. Harmless once the routine has ended.
struct RoutineId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};

/// Runs every started routine once a step, after the components' updates. A routine may start, stop or destroy
/// anything from inside its own step, itself and its owner included: a routine that is stopped while it runs is
/// dropped as soon as it next waits.
class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  /// Runs the routine up to its first wait, then keeps it.
  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineId id) const;
  void Step(double scaledNow, double unscaledNow);
  /// The clocks that waits count from; the engine sets them as a step begins, before anything can start a wait.
  static void SetClock(double scaledNow, double unscaledNow);
  size_t Count() const { return entries_.size(); }

 private:
  void Resume(RoutineEntry& entry);
  static bool Ready(const RoutineEntry& entry, double scaledNow, double unscaledNow);
  std::vector<std::unique_ptr<RoutineEntry>> entries_;
  uint64_t nextId_ = 1;
};

}  // namespace engine
