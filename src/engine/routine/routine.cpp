/*
 * Drives coroutines as stacks of nested frames, with one heap entry per started routine. Step
 * resumes each ready entry at its leaf, the innermost suspended frame; awaiting another routine
 * moves the leaf down, and that routine's final suspend moves it back up. While a routine runs,
 * `current` points at its entry, which is how SetWait knows where to record a wait. Timed waits
 * count from the stored clocks, so these must be set before such a wait begins.
 */
#include <cassert>

#include "engine/core/log.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

RoutineEntry* current = nullptr;
double scaledClock = 0, unscaledClock = 0;

}  // namespace

RoutineEntry* CurrentRoutine() { return current; }
double ScaledNow() { return scaledClock; }
double UnscaledNow() { return unscaledClock; }

void SetWait(RoutineWait wait) {
  assert(current && "a wait outside a started routine");
  if (current) current->wait = wait;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle self) noexcept {
  auto& promise = self.promise();
  if (promise.continuation) {
    // The leaf must follow the transfer back to the awaiting frame, or the next step would resume
    // this finished one.
    if (promise.entry) promise.entry->leaf = promise.continuation;
    return promise.continuation;
  }
  if (promise.entry) promise.entry->done = true;
  return std::noop_coroutine();
}

// After logging, the coroutine still reaches its final suspend, so a routine awaiting it carries
// on as if it had returned normally.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    LogError("A routine failed: {}", e.what());
  } catch (...) {
    LogError("A routine failed");
  }
}

std::coroutine_handle<> Routine::Await(std::coroutine_handle<> awaiting) noexcept {
  auto& promise = handle_.promise();
  promise.continuation = awaiting;
  promise.entry = current;
  if (current) {
    current->leaf = handle_;
    // Drops the last wait, whose condition context may point at an awaiter that is already gone.
    current->wait = {RoutineWait::Kind::Frame};
  }
  return handle_;
}

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() = default;

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine.handle_) return {};
  auto entry = std::make_unique<RoutineEntry>();
  entry->owner = &owner;
  entry->ownerAlive = owner.lifetime().Token();
  entry->id = nextId_++;
  entry->leaf = routine.handle_;
  routine.handle_.promise().entry = entry.get();
  entry->root = std::move(routine);
  RoutineEntry& started = *entry;
  entries_.push_back(std::move(entry));
  // The entry is stored first, so the routine can be found by id or owner during its first
  // stretch. The reference survives growth of entries_ because the entry lives on the heap.
  Resume(started);
  return {started.id};
}

// A routine that is not running is ended on the spot, so that its locals die while its owner is still whole.
static void Cancel(RoutineEntry& entry) {
  entry.cancelled = true;
  // Destroying the outermost frame also destroys the routines it holds as locals. A running frame
  // is still on the call stack, so it is only marked.
  if (!entry.running) entry.root = Routine{};
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& entry : entries_)
    if (entry->id == id.value) Cancel(*entry);
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i]->owner == &owner) Cancel(*entries_[i]);
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  for (auto& entry : entries_)
    if (entry->id == id.value) return !entry->done && !entry->cancelled;
  return false;
}

bool RoutineScheduler::Ready(const RoutineEntry& entry, double scaledNow, double unscaledNow) {
  switch (entry.wait.kind) {
    case RoutineWait::Kind::Frame:
      return true;
    case RoutineWait::Kind::Scaled:
      // Seconds(2) begun at clock 10 stores 12: a step at 11.9 skips the routine, one at 12
      // resumes it.
      return scaledNow >= entry.wait.until;
    case RoutineWait::Kind::Unscaled:
      return unscaledNow >= entry.wait.until;
    case RoutineWait::Kind::Condition:
      return entry.wait.test(entry.wait.context);
  }
  return true;
}

void RoutineScheduler::Resume(RoutineEntry& entry) {
  // A running routine may start another, which lands here again; restoring `outer` lets the first
  // one register its own waits afterwards.
  RoutineEntry* outer = current;
  current = &entry;
  entry.running = true;
  entry.leaf.resume();
  entry.running = false;
  current = outer;
}

void RoutineScheduler::SetClock(double scaledNow, double unscaledNow) {
  scaledClock = scaledNow;
  unscaledClock = unscaledNow;
}

void RoutineScheduler::Step(double scaledNow, double unscaledNow) {
  scaledClock = scaledNow;
  unscaledClock = unscaledNow;
  const size_t count = entries_.size();  // routines started during this step wait for the next
  for (size_t i = 0; i < count && i < entries_.size(); ++i) {
    RoutineEntry& entry = *entries_[i];
    if (entry.done || entry.cancelled || entry.ownerAlive.expired()) continue;
    if (Ready(entry, scaledNow, unscaledNow)) Resume(entry);
  }
  // Erasing waits until the loop is over so that indexes do not shift under it.
  std::erase_if(entries_,
                [](const auto& e) { return !e->running && (e->done || e->cancelled || e->ownerAlive.expired()); });
}

}  // namespace engine
