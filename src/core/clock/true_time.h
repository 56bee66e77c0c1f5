#pragma once
#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/store/settings_store.h"
#include "engine/time/clock.h"

namespace skyrend {

class TrueTime;

/// The map form of a task's state: ticks under "time" and the like, or nothing when unset.
using TaskFields = std::map<std::string, std::optional<int64_t>>;

/// Raised by the clock's readers while the device time has not been read yet.
class ClockUnknown : public std::runtime_error {
 public:
  ClockUnknown() : std::runtime_error("Current time is unknow. NTP servers are not avaliable.") {}
};

/// A persisted countdown of the player profile. The game clock calls its action whenever its next call is due, and
/// keeps calling it each step until the action moves the next call or unschedules the task.
class ScheduledTask {
 public:
  /// When the task's action is next due, and the action itself.
  struct NextCall {
    engine::Ticks time = 0;
    std::function<void()> action;

    static NextCall At(std::function<void()> action, engine::Ticks time);
    static NextCall After(const TrueTime& clock, std::function<void()> action, engine::Ticks span);
    /// Whole milliseconds, rounded half to even from single-precision seconds.
    static NextCall AfterSeconds(const TrueTime& clock, std::function<void()> action, float seconds);
    /// Due at the dawn of time; the action runs at once, while the call is made.
    static NextCall Immediately(std::function<void()> action);
  };

  ScheduledTask(std::string id, TrueTime& clock) : uniqueID(std::move(id)), clock_(clock) {}
  virtual ~ScheduledTask() = default;
  ScheduledTask(const ScheduledTask&) = delete;
  ScheduledTask& operator=(const ScheduledTask&) = delete;

  /// Called when the task is scheduled; answers its first next call, or none to leave the scheduler.
  virtual std::optional<NextCall> OnStart(engine::Ticks now) = 0;
  virtual void Serialize(pugi::xml_node) const {}
  virtual void Deserialize(pugi::xml_node) {}
  virtual TaskFields Serialize() const { return {}; }
  virtual void Deserialize(const TaskFields&) {}

  /// The scheduler's step for this task.
  void Update(engine::Ticks now);
  void SetNextCall(std::function<void()> action, engine::Ticks at);
  void SetNextCallAfter(std::function<void()> action, engine::Ticks span);
  void SetNextCallAfterSeconds(std::function<void()> action, float seconds);
  void Initialize(engine::Ticks now) { nextCall = OnStart(now); }

  engine::Lifetime& lifetime() { return lifetime_; }

  const std::string uniqueID;
  std::optional<NextCall> nextCall;

 protected:
  TrueTime& clock_;

 private:
  engine::Lifetime lifetime_;
};

/// The game clock and the scheduler of the profile's countdowns. The device time is read once, at Start, and from
/// then on the clock moves only by the frame times it is given, so turning the device's date forward gains nothing.
/// It also counts the seconds of play toward the online gifts.
class TrueTime {
 public:
  TrueTime(engine::ClockPort& device, engine::SettingsStore& store);
  /// The run's game clock.
  static TrueTime& I();

  /// The clock object's creation: reads the stored play seconds and the device time, and runs the first step.
  void Start(float unscaledDelta = 0);
  /// Once each fixed step. The play-seconds counter follows scaled time, so it stands still while paused.
  void Step(float unscaledDelta, float scaledDelta);
  /// The application quits: the play seconds are kept.
  void Quit();

  bool IsKnown() const { return now_.has_value(); }
  /// Throws ClockUnknown before Start.
  engine::Ticks Now() const;
  engine::Ticks Zone() const { return timeZone_; }
  engine::Ticks NowLocal() const { return Now() + timeZone_; }

  /// Replaces any scheduled task of the same id; before the clock is known, waits for it.
  void Schedule(ScheduledTask& task);
  /// The task leaves at the start of the next step.
  void Unschedule(ScheduledTask& task);
  bool IsScheduled(const ScheduledTask& task) const;
  /// The scheduled tasks that are still alive, in the order they were scheduled.
  std::vector<ScheduledTask*> Tasks() const;

  std::optional<engine::Ticks> GetTime() const { return device_.LocalNow(); }
  /// Asks an SNTP server for the time; empty on any failure. Blocks for up to three seconds.
  static std::optional<engine::Ticks> GetNetworkTime(const std::string& server);
  static uint32_t SwapEndianness(uint64_t value);

  void OnResetTimeGetRewardOnline();

  /// Seconds of play counted toward the online gifts.
  int time_get_online_reward = 0;

 private:
  void ScheduleNow(ScheduledTask& task);
  void Advance(float unscaledDelta);
  void DropUnscheduled();
  void CountPlaySeconds(float scaledDelta);

  engine::ClockPort& device_;
  engine::SettingsStore& store_;
  std::vector<engine::Ref<ScheduledTask>> tasks_;
  std::vector<engine::Ref<ScheduledTask>> unscheduledTasks_;
  std::vector<ScheduledTask*> stepTasks_;  // this step's live tasks, kept so that a step allocates nothing
  std::vector<std::function<void(engine::Ticks)>> onGetTime_;
  engine::Ticks timeZone_ = 0;
  std::optional<engine::Ticks> now_;
  double carriedMilliseconds_ = 0;
  float secondsWaited_ = 0;
};

}  // namespace skyrend
