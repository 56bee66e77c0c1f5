/*
 * Declares the implementation of BattleServices that a real game uses, in place of the neutral one
 * a battle falls back to. It keeps almost no state of its own: requests go on to managers looked
 * up at each call, and only the settings store and the direct scene load go through the engine it
 * holds.
 */
#pragma once
#include "fight/battle/battle_services.h"

namespace engine {
class Engine;
}

namespace skyrend {

/// The battle's requests answered by the running game's managers and the screen hooks.
class LiveBattleServices final : public BattleServices {
 public:
  // Keeps a reference, so the engine must outlive this object.
  explicit LiveBattleServices(engine::Engine& engine) : engine_(engine) {}

  bool SoundOn() const override;
  void PlayMusic(MusicIndex music) override;
  void StopMusic() override;
  void PlaySound(MenuSoundIndex sound) override;
  void HideLoadBattle() override;
  void LoadMenu() override;
  void ResetPopups() override;
  bool OpenScreen(const std::string& name) override;
  bool IsOpen(const std::string& name) const override;
  bool DialogTakesBack() override;
  void ShowUnlock(int heroId, bool byVideo, std::function<void()> closed) override;
  void LogEvent(const std::string& name) override;
  void ShowInterstitial(const std::string& placement) override;
  bool GetCompletedLevel(int level, int dif, int map) const override;
  void CacheLevelWin(const WinCache& win) override;
  void AddSlotTalentUpgrade() override;
  void CountMission(Mission mission, bool achievement) override;
  void TournamentResult(bool won) override;
  int RemainingFreeSpin() const override;
  bool HeroUnlocked(int heroId) const override;
  bool HeroExists(int heroId) const override;
  bool HasFreeFlag() const override;
  void SetFreeFlag() override;

 private:
  engine::Engine& engine_;
  // Set by the first LoadMenu and not cleared, so repeated requests start one scene change.
  bool leaving_ = false;
};

}  // namespace skyrend
