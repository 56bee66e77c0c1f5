/*
 * Checks the game clock, the tasks it runs and the countdowns built on it. Time moves only when a
 * test moves it: the small rig advances a manual device clock and the game clock together, and the
 * countdown tests on a whole world play or skip seconds. Tasks hand the clock a next call when
 * they start, and countdowns keep an expiry from which their texts and restarts are worked out.
 */
#include <gtest/gtest.h>

#include "core/clock/countdown_schedule.h"
#include "core/clock/true_time.h"
#include "store_world.h"

namespace skyrend::testing {

namespace {

// A task that counts its calls and does what the test tells it.
struct ProbeTask final : ScheduledTask {
  ProbeTask(std::string id, TrueTime& clock, std::optional<engine::Ticks> due)
      : ScheduledTask(std::move(id), clock), due(due) {}
  // An empty result tells the clock there is nothing to wait for, and it drops the task without a
  // call. Otherwise the call holds this, so a probe must live as long as it is scheduled.
  std::optional<NextCall> OnStart(engine::Ticks now) override {
    startedAt = now;
    if (!due) return std::nullopt;
    return NextCall::At([this] { Fire(); }, *due);
  }
  // Counts before anything else, so a call that throws or unschedules itself is still counted. The
  // due time is never moved, which makes the probe fire again on each step.
  void Fire() {
    ++calls;
    if (unscheduleOnCall) clock_.Unschedule(*this);
    if (throwOnCall) throw std::runtime_error("probe failed");
  }
  std::optional<engine::Ticks> due;
  std::optional<engine::Ticks> startedAt;
  int calls = 0;
  bool unscheduleOnCall = false, throwOnCall = false;
};

// The order of the members matters: the store is built on the disk, and the clock on the device
// and the store.
struct Clock {
  engine::MemoryStorage disk;
  engine::ManualClock device{StartTime()};
  engine::SettingsStore store{disk};
  TrueTime clock{device, store};
  // Device and game clock move by the same amount. The last argument is scaled time, passed equal
  // to real time here; a test that wants the game paused passes 0 for it.
  void Step(float seconds = 1.0f / 60) {
    device.Advance(seconds);
    clock.Step(seconds, seconds);
  }
};

}  // namespace

// A task scheduled before the clock knows the time is only held; Start then starts it and runs it
// if it is due.
TEST(GameClock, TasksWaitForTheClockAndReplaceTheirNamesakes) {
  Clock c;
  ProbeTask early("probe", c.clock, StartTime());
  c.clock.Schedule(early);
  EXPECT_FALSE(early.startedAt);
  EXPECT_THROW(c.clock.Now(), ClockUnknown);

  c.clock.Start();
  EXPECT_EQ(early.startedAt, StartTime());
  EXPECT_EQ(early.calls, 1);  // due at once: a due time equal to now counts

  ProbeTask other("other", c.clock, StartTime() + kHour), again("probe", c.clock, StartTime() + kHour);
  c.clock.Schedule(other);
  c.clock.Schedule(again);
  // A task with the same id takes the old one's place in the schedule but joins at the end, after
  // "other".
  EXPECT_EQ(c.clock.Tasks(), (std::vector<ScheduledTask*>{&other, &again}));
  c.Step();
  // The replaced probe was still due and would have reached 2 had it stayed scheduled.
  EXPECT_EQ(early.calls, 1);
}

TEST(GameClock, ACallRepeatsUntilMovedAndATaskWithoutOneLeavesUnrun) {
  Clock c;
  c.clock.Start();
  ProbeTask repeating("repeat", c.clock, StartTime()), leaving("leave", c.clock, std::nullopt),
      failing("fail", c.clock, StartTime()), quitting("quit", c.clock, StartTime());
  failing.throwOnCall = true;
  quitting.unscheduleOnCall = true;
  for (auto* task : {&repeating, &leaving, &failing, &quitting}) c.clock.Schedule(*task);
  c.Step();
  EXPECT_TRUE(c.clock.IsScheduled(quitting));  // still there for the rest of the step it unscheduled itself in
  c.Step();
  c.Step();
  // One call for each of the three steps, so scheduling on a running clock does not itself make a
  // call.
  EXPECT_EQ(repeating.calls, 3);
  EXPECT_EQ(failing.calls, 3);  // a failing action is logged and stays scheduled
  EXPECT_EQ(quitting.calls, 1);
  EXPECT_EQ(leaving.calls, 0);
  EXPECT_EQ(c.clock.Tasks(), (std::vector<ScheduledTask*>{&repeating, &failing}));
}

// One minute is played as 3600, 1800 and 8640 frames. Rounding in each frame's length must not add
// up to more than two milliseconds, whatever the number of frames.
TEST(GameClock, KeepsTimeWithTheDeviceAtAnyFrameRate) {
  for (float rate : {60.0f, 30.0f, 144.0f}) {
    Clock c;
    c.clock.Start();
    for (int frame = 0; frame < static_cast<int>(rate) * 60; ++frame) c.Step(1.0f / rate);
    EXPECT_NEAR(static_cast<double>(c.clock.Now() - StartTime()), 60.0 * kSecond, 2 * engine::kTicksPerMillisecond)
        << rate;
  }
}

TEST(GameClock, PlaySecondsFollowScaledTimeAndSurviveAKill) {
  Clock c;
  // Set after the clock is built but before Start, so the count has to be picked up from the store
  // no earlier than Start.
  c.store.SetInt("time_get_online_reward", 100);
  c.clock.Start();
  for (int frame = 0; frame < 180; ++frame) c.Step();
  EXPECT_EQ(c.clock.time_get_online_reward, 102);            // the first second of a long frame carries no overshoot
  EXPECT_EQ(c.store.GetInt("time_get_online_reward"), 102);  // stored as counted, so a kill loses none
  // Real time passes but scaled time stands still, as in a pause, so the count must not move.
  for (int frame = 0; frame < 180; ++frame) c.clock.Step(1.0f / 60, 0);
  EXPECT_EQ(c.clock.time_get_online_reward, 102);
  c.clock.Quit();
  EXPECT_EQ(c.store.GetInt("time_get_online_reward"), 102);
  c.clock.OnResetTimeGetRewardOnline();
  EXPECT_EQ(c.clock.time_get_online_reward, 0);
  EXPECT_EQ(c.store.GetInt("time_get_online_reward"), 0);
}

TEST(GameClock, NextCallsInSecondsRoundHalfToEven) {
  Clock c;
  c.clock.Start();
  const engine::Ticks now = c.clock.Now();
  // 2.5 milliseconds lies halfway and goes to the even 2, where rounding half up would give 3.
  EXPECT_EQ(ScheduledTask::NextCall::AfterSeconds(c.clock, nullptr, 0.0025f).time - now,
            2 * engine::kTicksPerMillisecond);
  EXPECT_EQ(ScheduledTask::NextCall::AfterSeconds(c.clock, nullptr, 1.0f).time - now, kSecond);
  int ran = 0;
  // The action runs inside the call itself, which is why ran is already 1 on the next check.
  EXPECT_EQ(ScheduledTask::NextCall::Immediately([&] { ++ran; }).time, 0);
  EXPECT_EQ(ran, 1);
  // Only the low 32 bits are swapped, 12 34 56 78 into 78 56 34 12; the upper half is dropped.
  EXPECT_EQ(TrueTime::SwapEndianness(0xffff'0000'1234'5678ULL), 0x7856'3412u);
}

// The kinds differ at the edges. A free coin timer keeps whole days in its hours, so one day reads
// 24:00:00, while the epic chest splits 26 hours into 1D 02H. The one-day timer shows only the
// hours left over after full days, so exactly 24 hours reads 00H. Past the expiry the common chest
// stays at zeros where free coin and epic chest say Timeup.
TEST(Countdowns, TextsInEachForm) {
  Clock c;
  c.clock.Start();
  const struct {
    const CountdownKind& kind;
    engine::Ticks left;
    const char* timer;
  } cases[] = {
      {countdowns::kFreeCoin, 2 * kHour + 40 * kMinute + 5 * kSecond, "02:40:05"},
      {countdowns::kFreeCoin, 45 * kMinute + 10 * kSecond, "00:45:10"},
      {countdowns::kFreeCoin, 24 * kHour, "24:00:00"},
      {countdowns::kFreeCoin, -kSecond, "Timeup"},
      {countdowns::kEpicChest, 26 * kHour + 5 * kMinute, "1D 02H 05M"},
      {countdowns::kEpicChest, -kMinute, "Timeup"},
      {countdowns::kOneday, 24 * kHour, "00H 00M 00S"},
      {countdowns::kOneday, 5 * kHour + 4 * kMinute + 3 * kSecond, "05H 04M 03S"},
      {countdowns::kCommonChest, 5 * kHour + 4 * kMinute + 3 * kSecond, "05:04:03"},
      {countdowns::kCommonChest, -5 * kMinute, "00:00:00"},
  };
  for (auto& test : cases) {
    CountdownSchedule timer(nullptr, c.clock, test.kind);
    // Without an expiry there is no time to show, only the placeholder.
    EXPECT_EQ(timer.GetTimer(), "...");
    timer.ExpiredTime = c.clock.Now() + test.left;
    EXPECT_EQ(timer.GetTimer(), test.timer) << test.kind.id;
  }
  CountdownSchedule day(nullptr, c.clock, countdowns::kOneday);
  day.ExpiredTime = c.clock.Now() + 3 * kHour + 7 * kMinute + 9 * kSecond;
  EXPECT_EQ(day.GetTimerMinutesAndHour(), "03:07");
  EXPECT_EQ(day.GetTimerMinutesAndHourAndSecond(), "03:07:09");
}

// A reset is accepted only when no countdown is running, so repeated calls cannot push the expiry
// further away.
TEST(Countdowns, ARestartWaitsForTheExpiryAndStartsFromNow) {
  Install install;
  World world(install.disk, install.device);
  world.Boot();
  auto& spin = world.user()._FreeSpinVideoSchedule;
  EXPECT_FALSE(spin.IsCounDown());
  spin.OnResetTimer();
  EXPECT_EQ(spin.GetTimer(), "00:01:00");
  world.Play(1);
  EXPECT_EQ(spin.GetTimer(), "00:00:59");
  const auto expiry = spin.ExpiredTime;
  spin.OnResetTimer();
  EXPECT_EQ(spin.ExpiredTime, expiry);
  // With the second already played this makes 71, past the one-minute countdown.
  world.Play(70);
  EXPECT_FALSE(spin.IsCounDown());
  EXPECT_EQ(spin.GetTimer(), "Timeup");
  spin.OnResetTimer();
  // Counted from the present moment and not from the old expiry, so the seconds played after it
  // ran out are not taken off.
  EXPECT_EQ(spin.ExpiredTime, world.clock.Now() + countdowns::kMinute);

  auto& sale = world.user()._X2SuperSaleSchedule;
  world.store.SetInt("counter.supersale", 3);
  sale.OnResetTimer();
  EXPECT_EQ(world.store.GetInt("counter.supersale"), 50);
  world.store.SetInt("counter.supersale", 3);
  sale.OnResetTimer();
  // The sale is still running, so this reset is ignored and the counter keeps 3 instead of going
  // back to 50.
  EXPECT_EQ(world.store.GetInt("counter.supersale"), 3);
}

TEST(Countdowns, AStoredExpiryIsClearedByItsActionOnceItPasses) {
  Install install;
  {
    World world(install.disk, install.device);
    world.Boot();
    world.user()._EpicChestSchedule.OnResetTimer();
    world.EndStep();
  }
  // Two days go by with no world running, longer than the chest's countdown.
  install.device.Advance(2 * 24 * 3600.0);
  World world(install.disk, install.device);
  // Checked before Boot to show that the expired time really was on disk and that start-up is what
  // removes it.
  EXPECT_NE(world.Stored("currentUser").find("<epicChestScheduleElement time="), std::string::npos);
  world.Boot();  // the clock's first step runs the expiry action
  EXPECT_FALSE(world.user()._EpicChestSchedule.ExpiredTime);
  // A cleared expiry reads as never started, not as Timeup.
  EXPECT_EQ(world.user()._EpicChestSchedule.GetTimer(), "...");
}

}  // namespace skyrend::testing
