#pragma once
#include "core/clock/true_time.h"

namespace skyrend {

class CurrentUser;

/// The lives that fights cost: one comes back every three minutes while the count is below a hundred. The count is a
/// stored number of its own; the profile keeps only when the next life is due and when an unlimited period ends.
class LifeSystemTask final : public ScheduledTask {
 public:
  static constexpr int MaxLife = 100;
  static constexpr int TimeLife = 3;

  LifeSystemTask(CurrentUser* user, TrueTime& clock, engine::SettingsStore& store);

  int LifeCurrent() const;
  void LifeCurrent(int lives);

  std::optional<NextCall> OnStart(engine::Ticks now) override;
  void Serialize(pugi::xml_node element) const override;
  void Deserialize(pugi::xml_node element) override;
  TaskFields Serialize() const override;
  void Deserialize(const TaskFields& fields) override;

  /// The task's action: credits the lives that have come due.
  void Update();
  using ScheduledTask::Update;
  /// Adds lives, or spends them with a negative count; ignored during an unlimited period.
  void AddLife(int count);
  bool IsFull() const;
  std::string GetTimer() const;
  float GetUnlimitedHours() const;
  float GetLifeProgression() const;
  bool HasLife() const;
  void SetUnlimitedLives(int hours, int minutes);
  void Refuel();
  void UpdateNotification() const;

  engine::Ticks cooldownTime = TimeLife * 60 * engine::kTicksPerSecond;
  std::optional<engine::Ticks> nextLifeTime;
  std::optional<engine::Ticks> unlimitedLivesEnd;
  CurrentUser* user;

 private:
  bool UpdateUnlimited();
  void CatchUp();
  void WakeInASecond();
  void SaveOwner();
  void LivesChanged();

  engine::SettingsStore& store_;
};

}  // namespace skyrend
