#pragma once
#include "core/clock/true_time.h"
#include "core/data/data_manager.h"
#include "core/profile/current_user.h"
#include "engine/core/random.h"
#include "engine/store/settings_store.h"
#include "engine/time/clock.h"

namespace skyrend::testing {

// Monday 2026-01-05 10:00, local time seven hours ahead of UTC.
inline engine::Ticks StartTime() { return engine::DateTime{.year = 2026, .month = 1, .day = 5, .hour = 10}.ToTicks(); }
constexpr engine::Ticks kSecond = engine::kTicksPerSecond;
constexpr engine::Ticks kMinute = 60 * kSecond;
constexpr engine::Ticks kHour = 60 * kMinute;

/// Small tables: three achievements, five star rewards a chapter, thirty talent upgrades, heroes drawn in turn.
struct FakeTables final : StoreTables, HeroPicker {
  std::vector<AchievementShape> Achievements() const override { return achievements; }
  int StarRewardCount(int chapter) const override { return starRewards[chapter]; }
  int MaxTalentsUpgrade() const override { return maxTalents; }
  int HeroCount() const override { return heroCount; }
  int RandomHero(int state) override { return (state == 1 ? 40 : 10) + drawn++; }
  std::array<int, 3> Team() const override { return team; }

  std::vector<AchievementShape> achievements{{"USINGMONNEY", 3}, {"USINGDIAMO", 3}, {"UPGRADE_HERO", 5}};
  std::array<int, 10> starRewards{5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
  int maxTalents = 30;
  int heroCount = 100;
  int drawn = 0;
  std::array<int, 3> team{-1, -1, -1};
};

/// One run of the game's foundation on a save that outlives it: build it again on the same disk for a restart.
struct World {
  World(engine::MemoryStorage& disk, engine::ManualClock& device) : disk(disk), device(device) {}

  /// The start-up: the store loads, then the game clock reads the device and the profile's timers start.
  void Boot() {
    data.LoadSaveGameData();
    clock.Start();
    EndStep();
  }
  void EndStep() { store.Commit(); }
  /// Steps at 60 Hz for the given seconds of play.
  void Play(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      device.Advance(1.0 / 60);
      clock.Step(1.0f / 60, 1.0f / 60);
      EndStep();
    }
  }
  /// The game is in the background: one step reports the whole absence as unscaled time.
  void Away(double seconds) {
    device.Advance(seconds);
    clock.Step(static_cast<float>(seconds), 0);
    EndStep();
  }
  CurrentUser& user() { return profile.main(); }
  std::string Stored(const std::string& key) const {
    auto it = disk.values.find(key);
    return it == disk.values.end() ? "<absent>" : std::get<std::string>(it->second);
  }

  engine::MemoryStorage& disk;
  engine::ManualClock& device;
  engine::SettingsStore store{disk};
  engine::Random random{7};
  FakeTables tables;
  TrueTime clock{device, store};
  ProfileAssistant profile{clock, store, "device-1"};
  DataManager data{{store, device, random, tables, tables, profile, clock}};
};

/// A disk and a device clock that outlive the runs.
struct Install {
  Install() { device.zone = 7 * kHour; }
  engine::MemoryStorage disk;
  engine::ManualClock device{StartTime()};
};

}  // namespace skyrend::testing
