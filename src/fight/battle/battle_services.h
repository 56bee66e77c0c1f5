#pragma once
#include <functional>
#include <string>

#include "core/audio/audio_manager.h"
#include "core/records/save_records.h"
#include "core/tables/mission_tables.h"

namespace skyrend {

/// What the battle asks of the game around it: music and interface sounds, the loading screens, the player's
/// progress, adverts and analytics, and the result screens. The live game answers through its managers; a test
/// battle writes the requests down.
class BattleServices {
 public:
  using Mission = ConfigDailyMissionRecord::TypeMission;
  virtual ~BattleServices() = default;

  virtual bool SoundOn() const { return true; }
  virtual void PlayMusic(MusicIndex music) { (void)music; }
  virtual void StopMusic() {}
  virtual void PlaySound(MenuSoundIndex sound) { (void)sound; }

  virtual void HideLoadBattle() {}
  /// Fades the menu's loading screen in and loads the menu scene.
  virtual void LoadMenu() {}
  /// Closes result and revive popups left over from an earlier battle.
  virtual void ResetPopups() {}
  /// Opens a screen, dialog or popup by its template name ("ui/Popup/PopupWin", "PauseView", "RewardView");
  /// false when nothing could open it.
  virtual bool OpenScreen(const std::string& name) {
    (void)name;
    return false;
  }
  /// Whether a screen the battle opened is still up.
  virtual bool IsOpen(const std::string& name) const {
    (void)name;
    return false;
  }
  /// The device's Back key while fighting: whether an open dialog took it (closing itself, or ignoring it).
  virtual bool DialogTakesBack() { return false; }
  /// The unlock offer for a hero; `closed` runs once the player is done with it.
  virtual void ShowUnlock(int heroId, bool byVideo, std::function<void()> closed) {
    (void)heroId, (void)byVideo;
    closed();
  }

  virtual void LogEvent(const std::string& name) { (void)name; }
  virtual void ShowInterstitial(const std::string& placement) { (void)placement; }

  virtual bool GetCompletedLevel(int level, int dif, int map) const {
    (void)level, (void)dif, (void)map;
    return false;
  }
  virtual void CacheLevelWin(const WinCache& win) { (void)win; }
  virtual void AddSlotTalentUpgrade() {}
  /// A daily task counts one more; with `achievement` the activity's achievement does too.
  virtual void CountMission(Mission mission, bool achievement) { (void)mission, (void)achievement; }
  /// The tournament's win-rate event and the ladder's result.
  virtual void TournamentResult(bool won) { (void)won; }
  virtual int RemainingFreeSpin() const { return 0; }
  virtual bool HeroUnlocked(int heroId) const {
    (void)heroId;
    return true;
  }
  virtual bool HeroExists(int heroId) const {
    (void)heroId;
    return false;
  }

  /// The stored flag that marks the first battle as fought.
  virtual bool HasFreeFlag() const { return true; }
  virtual void SetFreeFlag() {}
};

}  // namespace skyrend
