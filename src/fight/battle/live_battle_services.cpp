/*
 * Answers the battle's requests by passing them to the game's managers, the settings store and the
 * screen hooks in BattleScreens. Most of these can be absent, as when a battle runs without the
 * menus, so the calls test for them first and fall back to a neutral answer or to nothing.
 * Anything that reads or writes the player's data goes through HasData. A recorded win also leaves
 * its reward as a debt, which a later win can settle.
 */
#include "fight/battle/live_battle_services.h"

#include "core/catalogue/config_hero_data.h"
#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "core/match/game_manager.h"
#include "core/match/win_reward.h"
#include "core/scenes/loading_screens.h"
#include "core/services/ads_manager.h"
#include "core/services/analytics_manager.h"
#include "engine/canvas/layout.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/store/settings_store.h"
#include "fight/battle/battle_scene.h"

namespace skyrend {

namespace {

// Keys into the settings store: renaming one loses sight of the values already saved under it.
constexpr const char* kFreeFlag = "com.trund.vospel.free";
constexpr const char* kRemainingFreeSpin = "remaining.freespin";

// Existence is tested before the instance is asked for; a foundation whose data is still loading
// counts as no data.
bool HasData() { return Foundation::Exists() && Foundation::I().dataLoaded(); }

}  // namespace

// Sound counts as on until the player's setting can be read.
bool LiveBattleServices::SoundOn() const { return !HasData() || DataManager::I().isSoundOn(); }

void LiveBattleServices::PlayMusic(MusicIndex music) { AudioManager::I().PlayMusic(music); }

void LiveBattleServices::StopMusic() {
  // InGameManager calls this while it is being disabled, when the audio manager may already be
  // gone.
  if (AudioManager::Exists()) AudioManager::I().StopMusic();
}

void LiveBattleServices::PlaySound(MenuSoundIndex sound) { AudioManager::I().PlaySound(sound); }

void LiveBattleServices::HideLoadBattle() {
  if (GlobalGUI::Exists() && GlobalGUI::I().loadBattle) GlobalGUI::I().loadBattle->HideLoadBattle();
}

void LiveBattleServices::LoadMenu() {
  if (leaving_) return;
  leaving_ = true;
  // The loading screen takes over the change of scene when there is one; otherwise the engine
  // loads the menu directly.
  if (GlobalGUI::Exists() && GlobalGUI::I().loadMainMenu)
    GlobalGUI::I().loadMainMenu->ShowBackground(static_cast<int>(SceneIndex::MenuScene));
  else
    engine_.LoadSceneAsync(static_cast<int>(SceneIndex::MenuScene));
}

void LiveBattleServices::ResetPopups() {
  if (BattleScreens().resetPopups) BattleScreens().resetPopups();
}

bool LiveBattleServices::OpenScreen(const std::string& name) {
  // The false matters to the caller: ShowRevive takes it as a declined revive and ends the battle.
  if (!BattleScreens().open) {
    engine::LogInfo("the battle has no screens to open {}", name);
    return false;
  }
  return BattleScreens().open(name);
}

bool LiveBattleServices::IsOpen(const std::string& name) const {
  return BattleScreens().isOpen && BattleScreens().isOpen(name);
}

bool LiveBattleServices::DialogTakesBack() {
  return BattleScreens().dialogTakesBack && BattleScreens().dialogTakesBack();
}

void LiveBattleServices::ShowUnlock(int heroId, bool byVideo, std::function<void()> closed) {
  if (BattleScreens().unlock)
    BattleScreens().unlock(heroId, byVideo, std::move(closed));
  else
    closed();
}

void LiveBattleServices::LogEvent(const std::string& name) {
  if (AnalyticsManager* analytics = AnalyticsManager::instance()) analytics->LogEvent(name);
}

void LiveBattleServices::ShowInterstitial(const std::string& placement) {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowIS(placement);
}

bool LiveBattleServices::GetCompletedLevel(int level, int dif, int map) const {
  return HasData() && DataManager::I().GetCompletedLevel(level, dif, map);
}

// The win's rewards are owed from the step that records the win, so that leaving on the lucky cards or the win
// screen loses none of them: what is still owed is paid at the next start. A debt left by an earlier win whose screen
// never opened is paid first, so that one win's rewards never stand in for another's.
void LiveBattleServices::CacheLevelWin(const WinCache& win) {
  if (!HasData()) return;
  DataManager& data = DataManager::I();
  data.CacheLevelWin(win);
  while (const int stale = data.owedRewards.TokenOf(kWinRewardPlacement)) data.owedRewards.Settle(stale);
  const GameManager& game = GameManager::I();
  const WinReward reward = CampaignWinReward(game, data, win.level, win.map, game.isTutorial);
  // Coins and gems are owed in one call, under the placement the loop above searches, which is how
  // the next win finds them if they are still unpaid.
  data.owedRewards.Owe({{GrantKind::Coin, reward.coins, 0}, {GrantKind::Gem, reward.gems, 0}}, kWinRewardPlacement);
}

void LiveBattleServices::AddSlotTalentUpgrade() {
  if (HasData()) DataManager::I().AddSlotTalentUpgrade();
}

void LiveBattleServices::CountMission(Mission mission, bool achievement) {
  if (!HasData()) return;
  DataManager& data = DataManager::I();
  // The daily mission counts at every call, the achievement only on request.
  data.UpdateDailyMission(static_cast<int>(mission), 1);
  if (achievement) data.AddAchievementProgress(std::string(MissionName(mission)), 1);
}

void LiveBattleServices::TournamentResult(bool won) {
  if (!HasData()) return;
  DataManager& data = DataManager::I();
  if (AnalyticsManager* analytics = AnalyticsManager::instance())
    analytics->winrate_tournament(data.tournamentData.roundCurrent, won);
  won ? data.OnWinTournament() : data.OnLoseTournament();
}

int LiveBattleServices::RemainingFreeSpin() const { return engine_.store().GetInt(kRemainingFreeSpin, 0); }

bool LiveBattleServices::HeroUnlocked(int heroId) const {
  // Without a foundation, or for an id the catalogue does not know, a hero counts as unlocked;
  // HeroExists answers no in the same cases, so the two are not interchangeable.
  if (!Foundation::Exists()) return true;
  const CharacterInfo* hero = Foundation::I().heroes().Hero(heroId);
  return !hero || hero->heroDataRecord.getUnlocked();
}

bool LiveBattleServices::HeroExists(int heroId) const {
  // Ids run from 0: with ten heroes, 0 to 9 exist and 10 does not.
  return Foundation::Exists() && heroId >= 0 && heroId < Foundation::I().heroes().Count();
}

// Only the key's presence counts; the stored 1 is not read.
bool LiveBattleServices::HasFreeFlag() const { return engine_.store().HasKey(kFreeFlag); }

void LiveBattleServices::SetFreeFlag() { engine_.store().SetInt(kFreeFlag, 1); }

}  // namespace skyrend
