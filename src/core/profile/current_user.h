#pragma once
#include <memory>
#include <string>

#include "core/clock/countdown_schedule.h"
#include "core/profile/life_system_task.h"
#include "engine/core/signal.h"

namespace skyrend {

class ProfileAssistant;

/// The identity that the simulated ladder reads.
struct User {
  std::string name = "Player";
  std::string cc = "un";
  int score = 0;
  int currentMaxRank = 1;
};

/// The player profile: owns the eleven countdowns and the lives' timing, and is stored as XML text. Build it through
/// a ProfileAssistant, which knows the clock, the store and which profile is current.
class CurrentUser : public User {
 public:
  static constexpr const char* Str_onlineReward_Element = "onlineReward_Element";
  static constexpr const char* Str_freeCoinSchedule_Element = "freeCoinScheduleElement";
  static constexpr const char* Str_freeCoinVideoSchedule_Element = "freeCoinVideoScheduleElement";
  static constexpr const char* Str_freeGemSchedule_Element = "freeGemScheduleElement";
  static constexpr const char* Str_freeGemVideoSchedule_Element = "freeGemVideoScheduleElement";
  static constexpr const char* Str_CommonChestSchedule_Element = "commonChestScheduleElement";
  static constexpr const char* Str_EpicChestSchedule_Element = "epicChestScheduleElement";
  static constexpr const char* Str_OnedaySchedule_Element = "OnedayScheduleElement";
  static constexpr const char* Str_FreeSpinVideoSchedule = "FreeSpinVideoScheduleElement";
  static constexpr const char* Str_X2SuperSaleSchedule = "FreeX2SuperSaleScheduleElement";
  static constexpr const char* Str_HeroSaleSchedule = "HeroSaleScheduleElement";

  explicit CurrentUser(ProfileAssistant& assistant);
  CurrentUser(const CurrentUser&) = delete;
  CurrentUser& operator=(const CurrentUser&) = delete;

  /// Hands the twelve tasks to the game clock.
  void Initialize();
  void Save();
  /// The root element "user", built in `document`.
  pugi::xml_node Serialize(pugi::xml_document& document) const;
  /// Reads a stored profile; throws on a missing element or a number that does not parse. The tasks are scheduled
  /// as they are read.
  static std::unique_ptr<CurrentUser> Deserialize(ProfileAssistant& assistant, pugi::xml_node root);
  std::string SerializeJSON() const;
  static std::unique_ptr<CurrentUser> DeserializeJSON(ProfileAssistant& assistant, const std::string& text);
  bool CompareTo(const CurrentUser& other) const;
  bool IsMain() const;
  ProfileAssistant& Assistant() const { return assistant_; }

 private:
  ProfileAssistant& assistant_;

 public:
  OnlineRewardSchedule onlineRewardSchedule;
  FreeCoinSchedule _freeCoinSchedule;
  FreeCoinVideoSchedule _freeCoinVideoSchedule;
  FreeGemSchedule _freeGemSchedule;
  FreeGemVideoSchedule _freeGemVideoSchedule;
  CommonChestSchedule _CommonChestSchedule;
  EpicChestSchedule _EpicChestSchedule;
  OnedaySchedule _OnedaySchedule;
  FreeSpinVideoSchedule _FreeSpinVideoSchedule;
  X2SuperSaleSchedule _X2SuperSaleSchedule;
  SaleHeroSchedule _SaleHeroSchedule;
  LifeSystemTask lifeSystem;
  std::string userID;
  std::string hardwareID;
  std::optional<engine::Ticks> lastSave;

 private:
  std::vector<CountdownSchedule*> Countdowns();
  /// The stored order differs from the scheduling order: the spin timer comes before the day's.
  template <class Self>
  static auto StoredCountdowns(Self& self) {
    using Pointer = std::conditional_t<std::is_const_v<Self>, const CountdownSchedule*, CountdownSchedule*>;
    return std::vector<Pointer>{&self.onlineRewardSchedule, &self._freeCoinSchedule,      &self._freeCoinVideoSchedule,
                                &self._freeGemSchedule,     &self._freeGemVideoSchedule,  &self._CommonChestSchedule,
                                &self._EpicChestSchedule,   &self._FreeSpinVideoSchedule, &self._OnedaySchedule,
                                &self._X2SuperSaleSchedule, &self._SaleHeroSchedule};
  }
};

/// Reads and writes the stored profile: its XML text and a check value of that text.
namespace UserUtils {
constexpr const char* userSaveKey = "currentUser";
constexpr const char* userCheckSumKey = "currentUser@";

std::string ProfileText(const CurrentUser& profile);
std::string CheckValue(const std::string& text);
void WriteProfileOnDevice(const CurrentUser& profile, engine::SettingsStore& store);
/// The stored profile, or a fresh one when there is none or it is damaged; a damaged text is kept aside.
std::unique_ptr<CurrentUser> ReadProfileFromDevice(ProfileAssistant& assistant);
void RemoveProfileFromDevice(engine::SettingsStore& store);
}  // namespace UserUtils

/// Holds the current profile and what its tasks need: the clock, the store and the device's identifier.
class ProfileAssistant {
 public:
  /// Loads the stored profile (or makes a fresh one) and makes it current.
  ProfileAssistant(TrueTime& clock, engine::SettingsStore& store, std::string deviceId);

  CurrentUser& main() const { return *main_; }
  bool IsCurrent(const CurrentUser* profile) const { return main_ && main_.get() == profile; }
  /// Makes the profile current and schedules its tasks.
  void main(std::unique_ptr<CurrentUser> profile);
  /// Forgets the stored profile and starts a fresh one.
  void ClearData();

  TrueTime& clock;
  engine::SettingsStore& store;
  const std::string deviceId;
  /// Raised when the lives count changes; the data store passes it on as an item change.
  engine::Signal<> OnLivesChange;

 private:
  std::unique_ptr<CurrentUser> main_;
  std::unique_ptr<CurrentUser> previous_;  // its tasks may still be running this step
};

}  // namespace skyrend
