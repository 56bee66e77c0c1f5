#pragma once
#include <string>

#include "core/clock/true_time.h"

namespace skyrend {

class CurrentUser;

/// A stored time as a decimal tick count; a value that does not parse throws.
std::optional<engine::Ticks> ReadTicksAttribute(pugi::xml_node element, const char* name);
void WriteTicksAttribute(pugi::xml_node element, const char* name, std::optional<engine::Ticks> ticks);
std::optional<engine::Ticks> ReadTicksField(const TaskFields& fields, const std::string& name);

/// How a countdown shows what is left.
enum class TextForm {
  HoursMinutesSecondsLabelled,  // "05H 04M 03S", without the days
  HoursMinutesSeconds,          // "05:04:03", without the days
  Days,                         // "1D 05H 04M", or "Timeup"
  WholeHours,                   // "29:04:03", or "Timeup"
};

/// What scheduling does to a countdown that has no expiry.
enum class FirstStart { StartAndSave, SaveOnly, Nothing };

/// The one line that tells a countdown from its siblings.
struct CountdownKind {
  const char* id;
  engine::Ticks duration;
  const char* element;  // its element in the stored profile
  FirstStart start;
  TextForm text;
};

/// One optional expiry: the timer counts down while it is set and not yet passed. The menu tests it to offer a free
/// item, shows what is left, and restarts it once the player has taken the item; the profile stores it.
class CountdownSchedule : public ScheduledTask {
 public:
  CountdownSchedule(CurrentUser* user, TrueTime& clock, const CountdownKind& kind);

  std::optional<NextCall> OnStart(engine::Ticks now) override;
  void Serialize(pugi::xml_node element) const override;
  /// Throws when the element is missing or its time does not parse.
  void Deserialize(pugi::xml_node element) override;
  TaskFields Serialize() const override;
  void Deserialize(const TaskFields& fields) override;

  /// The expiry action: clears a passed expiry and leaves the scheduler.
  void Update();
  using ScheduledTask::Update;
  bool IsCounDown() const;
  bool IsCountDown() const { return IsCounDown(); }
  /// Starts the timer from now unless it is counting; saves the profile.
  void OnResetTimer();
  std::string GetTimer() const;
  std::string GetTimerMinutesAndHour() const;
  std::string GetTimerMinutesAndHourAndSecond() const;

  const CountdownKind& Kind() const { return kind_; }

  std::optional<engine::Ticks> ExpiredTime;
  CurrentUser* user;
  const engine::Ticks delay;

 protected:
  virtual void BeforeRestart() {}

 private:
  void SaveOwner();
  std::optional<engine::Ticks> Remaining() const;

  const CountdownKind& kind_;
};

namespace countdowns {
constexpr engine::Ticks kMinute = 60 * engine::kTicksPerSecond;
constexpr engine::Ticks kHour = 60 * kMinute;
constexpr engine::Ticks kDay = engine::kTicksPerDay;

inline constexpr CountdownKind kOneday{"OnedaySchedule", kDay, "OnedayScheduleElement", FirstStart::StartAndSave,
                                       TextForm::HoursMinutesSecondsLabelled};
inline constexpr CountdownKind kCommonChest{"CommonChestSchedule", 6 * kHour, "commonChestScheduleElement",
                                            FirstStart::SaveOnly, TextForm::HoursMinutesSeconds};
inline constexpr CountdownKind kEpicChest{"EpicChestSchedule", kDay, "epicChestScheduleElement", FirstStart::SaveOnly,
                                          TextForm::Days};
inline constexpr CountdownKind kFreeCoin{"FreeCoinSchedule", 6 * kHour, "freeCoinScheduleElement",
                                         FirstStart::StartAndSave, TextForm::WholeHours};
inline constexpr CountdownKind kFreeCoinVideo{"FreeCoinVideoSchedule", 3 * kHour, "freeCoinVideoScheduleElement",
                                              FirstStart::SaveOnly, TextForm::WholeHours};
inline constexpr CountdownKind kFreeGem{"FreeGemSchedule", 6 * kHour, "freeGemScheduleElement",
                                        FirstStart::StartAndSave, TextForm::WholeHours};
inline constexpr CountdownKind kFreeGemVideo{"FreeGemVideoSchedule", 3 * kHour, "freeGemVideoScheduleElement",
                                             FirstStart::SaveOnly, TextForm::WholeHours};
inline constexpr CountdownKind kFreeSpinVideo{"FreeSpinVideoSchedule", kMinute, "FreeSpinVideoScheduleElement",
                                              FirstStart::SaveOnly, TextForm::WholeHours};
inline constexpr CountdownKind kX2SuperSale{"X2SuperSaleSchedule", kDay, "FreeX2SuperSaleScheduleElement",
                                            FirstStart::SaveOnly, TextForm::WholeHours};
inline constexpr CountdownKind kOnlineReward{"OnlineRewardSchedule", 30 * engine::kTicksPerSecond,
                                             "onlineReward_Element", FirstStart::StartAndSave, TextForm::WholeHours};
inline constexpr CountdownKind kSaleHero{"SaleHeroSchedule", kDay, "HeroSaleScheduleElement", FirstStart::Nothing,
                                         TextForm::HoursMinutesSecondsLabelled};
}  // namespace countdowns

/// A member of the family that differs from its siblings only in its kind.
template <const CountdownKind& kind>
class Countdown final : public CountdownSchedule {
 public:
  Countdown(CurrentUser* user, TrueTime& clock) : CountdownSchedule(user, clock, kind) {}
};

/// The day timer: while it counts, the daily reset waits.
using OnedaySchedule = Countdown<countdowns::kOneday>;
using CommonChestSchedule = Countdown<countdowns::kCommonChest>;
using EpicChestSchedule = Countdown<countdowns::kEpicChest>;
using FreeCoinSchedule = Countdown<countdowns::kFreeCoin>;
using FreeCoinVideoSchedule = Countdown<countdowns::kFreeCoinVideo>;
using FreeGemSchedule = Countdown<countdowns::kFreeGem>;
using FreeGemVideoSchedule = Countdown<countdowns::kFreeGemVideo>;
using FreeSpinVideoSchedule = Countdown<countdowns::kFreeSpinVideo>;
using OnlineRewardSchedule = Countdown<countdowns::kOnlineReward>;
using SaleHeroSchedule = Countdown<countdowns::kSaleHero>;

/// The double-gem offer's window; each new window also restocks the offer's counter.
class X2SuperSaleSchedule final : public CountdownSchedule {
 public:
  X2SuperSaleSchedule(CurrentUser* user, TrueTime& clock, engine::SettingsStore& store)
      : CountdownSchedule(user, clock, countdowns::kX2SuperSale), store_(store) {}

 private:
  void BeforeRestart() override { store_.SetInt("counter.supersale", 50); }
  engine::SettingsStore& store_;
};

}  // namespace skyrend
