/*
 * Gives the player one life per cooldown until MaxLife is reached, and times periods of unlimited
 * lives. OnStart picks the first wake-up; after that Update sets the next one itself, for as long
 * as its profile is the current one. Two optional times hold the state, the next life's due time
 * and the end of the unlimited period, and both are stored with the profile. The count of lives is
 * kept apart from them, under its own key in the settings store.
 */
#include "core/profile/life_system_task.h"

#include "core/clock/countdown_schedule.h"
#include "core/clock/span_text.h"
#include "core/profile/current_user.h"
#include "engine/core/log.h"

namespace skyrend {

using engine::Ticks;

namespace {
constexpr const char* kLifeKey = "life";
constexpr int kNewPlayerLives = 150;
constexpr double kTicksPerHour = 3600.0 * engine::kTicksPerSecond;
}  // namespace

LifeSystemTask::LifeSystemTask(CurrentUser* owner, TrueTime& clock, engine::SettingsStore& store)
    : ScheduledTask("Life", clock), user(owner), store_(store) {}

int LifeSystemTask::LifeCurrent() const { return store_.GetInt(kLifeKey, kNewPlayerLives); }

void LifeSystemTask::LifeCurrent(int lives) { store_.SetInt(kLifeKey, lives); }

std::optional<ScheduledTask::NextCall> LifeSystemTask::OnStart(Ticks now) {
  // TimeLife is in minutes: a value of 10 would make the cooldown 600 seconds' worth of ticks.
  cooldownTime = TimeLife * 60 * engine::kTicksPerSecond;
  // Setting the count only writes to the store and does not wake the task, so with full lives it
  // looks again every second to notice one being spent.
  if (LifeCurrent() >= MaxLife)
    return NextCall::AfterSeconds(
        clock_, [this] { Update(); }, 1.0f);
  if (unlimitedLivesEnd) return NextCall::At([this] { Update(); }, *unlimitedLivesEnd);
  if (!nextLifeTime) {
    nextLifeTime = now + cooldownTime;
    SaveOwner();
  }
  UpdateNotification();
  return NextCall::At([this] { Update(); }, *nextLifeTime);
}

void LifeSystemTask::Update() {
  // A replaced profile's task must stop here, since the count of lives in the store is shared with
  // the current profile.
  if (!user || !user->IsMain()) {
    clock_.Unschedule(*this);
    return;
  }
  // This goes before the test for full lives: Refuel fills them, and the early return below would
  // then keep the period's end from being noticed.
  if (UpdateUnlimited()) return;
  if (LifeCurrent() >= MaxLife) {
    nextLifeTime.reset();
    WakeInASecond();
    return;
  }
  if (nextLifeTime) {
    CatchUp();
  } else {
    nextLifeTime = clock_.Now() + cooldownTime;
    UpdateNotification();
  }
  // CatchUp clears the due time when it fills the lives.
  if (!nextLifeTime) return WakeInASecond();
  SetNextCall([this] { Update(); }, *nextLifeTime);
  SaveOwner();
}

// During an unlimited period the task only waits for its end.
bool LifeSystemTask::UpdateUnlimited() {
  if (!unlimitedLivesEnd) return false;
  if (*unlimitedLivesEnd <= clock_.Now()) {
    unlimitedLivesEnd.reset();
    WakeInASecond();
  } else {
    SetNextCall([this] { Update(); }, *unlimitedLivesEnd);
    UpdateNotification();
  }
  SaveOwner();
  return true;
}

// One life for each due time that lies strictly before now, so a life that came due while the game was closed is
// credited at the next start.
void LifeSystemTask::CatchUp() {
  const Ticks now = clock_.Now();
  const int lives = LifeCurrent();
  int count = 0;
  // Stepping the due time by whole cooldowns keeps the time already waited. With a 4-minute
  // cooldown and a life due 10 minutes ago, the steps at -10, -6 and -2 credit three lives, and
  // the next is due in 2 minutes, provided MaxLife is not reached first.
  while (nextLifeTime && *nextLifeTime < now && lives + count < MaxLife) {
    *nextLifeTime += cooldownTime;
    ++count;
  }
  LifeCurrent(lives + count);
  if (lives + count >= MaxLife) nextLifeTime.reset();
  UpdateNotification();
  LivesChanged();
}

void LifeSystemTask::WakeInASecond() {
  SetNextCallAfterSeconds([this] { Update(); }, 1.0f);
}

// Does not change the count during an unlimited period. MaxLife is not applied here, so a gift can
// take the count above it. The sum is made in 64 bits and clamped, so a huge count cannot
// overflow.
void LifeSystemTask::AddLife(int count) {
  if (clock_.IsKnown() && unlimitedLivesEnd) return;
  const int lives = LifeCurrent();
  if (lives >= 0) {
    const int64_t sum = int64_t{lives} + count;
    LifeCurrent(static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
  }
  SaveOwner();
  LivesChanged();
  UpdateNotification();
}

bool LifeSystemTask::IsFull() const { return !nextLifeTime || LifeCurrent() >= MaxLife; }

std::string LifeSystemTask::GetTimer() const {
  // The full cooldown is shown when lives are full or the due time has passed but Update has not
  // yet run.
  Ticks span = cooldownTime;
  if (GetUnlimitedHours() > 0) {
    span = *unlimitedLivesEnd - clock_.Now();
  } else {
    if (!clock_.IsKnown() || !nextLifeTime) return "...";
    if (LifeCurrent() <= MaxLife - 1 && *nextLifeTime > clock_.Now()) span = *nextLifeTime - clock_.Now();
  }
  return WholeHoursText(span);
}

// Negative between the end of the period and the Update that clears it, so callers test for more
// than 0.
float LifeSystemTask::GetUnlimitedHours() const {
  if (!clock_.IsKnown() || !unlimitedLivesEnd) return 0;
  return static_cast<float>(static_cast<double>(*unlimitedLivesEnd - clock_.Now()) / kTicksPerHour);
}

float LifeSystemTask::GetLifeProgression() const {
  if (!clock_.IsKnown()) return 0;
  if (!nextLifeTime || LifeCurrent() > MaxLife - 1 || *nextLifeTime <= clock_.Now()) return 1;
  const double minutesLeft = static_cast<double>(*nextLifeTime - clock_.Now()) / (60.0 * engine::kTicksPerSecond);
  const double cooldownMinutes = static_cast<double>(cooldownTime) / (60.0 * engine::kTicksPerSecond);
  // With a 20-minute cooldown and 5 minutes left, this is 1 - 5 / 20 = 0.75.
  return static_cast<float>(1.0 - minutesLeft / cooldownMinutes);
}

bool LifeSystemTask::HasLife() const { return GetUnlimitedHours() > 0 || LifeCurrent() > 0; }

void LifeSystemTask::SetUnlimitedLives(int hours, int minutes) {
  // A running period is extended, not restarted: 30 minutes left plus one hour ends 90 minutes
  // from now.
  const Ticks start = GetUnlimitedHours() > 0 ? *unlimitedLivesEnd : clock_.Now();
  unlimitedLivesEnd = start + (int64_t{hours} * 60 + minutes) * 60 * engine::kTicksPerSecond;
  Refuel();
}

void LifeSystemTask::Refuel() {
  // A count already above MaxLife is kept.
  if (LifeCurrent() <= MaxLife - 1) LifeCurrent(MaxLife);
  nextLifeTime.reset();
  Update();
  // Update returns without saving when lives are full, so the cleared due time is saved here.
  SaveOwner();
  UpdateNotification();
}

void LifeSystemTask::UpdateNotification() const { engine::LogDebug("UpdateNotification"); }

void LifeSystemTask::SaveOwner() {
  if (user) user->Save();
}

void LifeSystemTask::LivesChanged() {
  if (user) user->Assistant().OnLivesChange.Emit();
}

void LifeSystemTask::Serialize(pugi::xml_node element) const {
  WriteTicksAttribute(element, "time", nextLifeTime);
  WriteTicksAttribute(element, "unlimited", unlimitedLivesEnd);
}

void LifeSystemTask::Deserialize(pugi::xml_node element) {
  // A profile without this element is rejected, whereas absent fields in the JSON form are left to
  // ReadTicksField.
  if (!element) throw std::runtime_error("the profile has no life");
  nextLifeTime = ReadTicksAttribute(element, "time");
  unlimitedLivesEnd = ReadTicksAttribute(element, "unlimited");
}

TaskFields LifeSystemTask::Serialize() const { return {{"time", nextLifeTime}, {"unlimited", unlimitedLivesEnd}}; }

void LifeSystemTask::Deserialize(const TaskFields& fields) {
  nextLifeTime = ReadTicksField(fields, "time");
  unlimitedLivesEnd = ReadTicksField(fields, "unlimited");
}

}  // namespace skyrend
