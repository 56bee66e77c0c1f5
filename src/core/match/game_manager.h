#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/character_info.h"
#include "core/match/pvp_reward.h"
#include "core/match/view_index.h"
#include "core/types.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace engine {
class ClockPort;
class Random;
class SettingsStore;
}  // namespace engine

namespace skyrend {

class ConfigDataManager;
class ConfigHeroData;
class MatchPort;

/// The level and chapter chosen on the campaign map, and PvP's own pair, which the battle, the opponent and the
/// result screens read.
struct MapSelection {
  int level = 0;  // 0-14
  int map = 0;    // 0-9
  int pvpLevel = 0;
  int pvpMap = 0;
};

/// Carries a match from the menu into the battle and back: the player's three hero slots (kept in the settings
/// store), the computer team, the arena, mode and difficulty, boosters, the opponent's AI level, the opponents
/// beaten in a run and the screen the menu opens next. It also holds the reward rules and the weighted pickers.
class GameManager {
 public:
  GameManager(engine::SettingsStore& store, ConfigDataManager& tables, ConfigHeroData& heroes, MatchPort& port,
              engine::Random& random, engine::ClockPort& clock);
  /// The run's one match set-up (the foundation builds it at start-up).
  static GameManager& I();

  // Team slots and the PvP backup, read from and written to the store each time.
  int player() const;
  void player(int id);
  int player2() const;
  void player2(int id);
  int player3() const;
  void player3(int id);
  int dif() const;
  void dif(int value);
  int cacheP() const;
  int cacheP2() const;
  int cacheP3() const;

  int npc() const { return _npc; }
  void npc(int id);
  /// The selection as the fight reads it: PvP has a pair of its own.
  int LevelSelected() const;
  int MapSelected() const;
  /// Writes the pair of the current mode, unchecked: boss mode keeps its boss index here.
  void LevelSelected(int level);
  void MapSelected(int map);

  void Init(const std::function<void()>& callback);
  /// After every scene load; in the menu scene it asks for the screen chosen for it, once with its record.
  void OnLevelFinishedLoading(SceneIndex scene);
  void OnPlay();
  void SetCurrentLevelNPC();
  void RandomNewEnemy();
  void SetEnemyAI();
  int GetEnemyAILevel() const;
  int GetTotalLevel() const;
  static int GetLevelCurrent(int level, int map) { return level + 15 * map; }
  void RandomMap();
  bool CheckEndSurvivalMode() const { return arcadeLastEnemy.size() == 4; }
  void NextEnemy();
  void ResetNewMatch();
  void ResetVernusMatch();
  void ClearToMenu();
  void ClearToMenu(ViewIndex viewIndex, std::shared_ptr<ViewParams> params);
  void PlayerWin() {}
  void PlayerLose() {}
  void CachePlayerPrePvp();
  void UnCachePlayerPvp();
  bool IsNewHero(int idHero) const;
  void ViewHero(int idHero);
  bool isWeekend() const;
  bool isHasX2Gem() const;

  int GetCoinReward(int level, int map) const;
  int GetGemReward(int level, int map) const;
  int GetHeroReward(int level, int map) const;
  int GetZenieReward() const;
  int GetTicketBossModeReward(int) const { return 1; }
  int GetGem3vs3Reward(int map);
  /// Asked once per won PvP fight, with the fight's length in seconds and the human fighter's HP.
  PVPReward GetPvpWinReward(float fightTime, float hp, float maxHP);
  bool isLevelBoss(int level) const;
  bool isFinalBoss(int level) const;

  int RandomHero(int state, bool isSkipRemote);
  int RandomStoneCommon();
  int RandomStoneEpic();
  ETalent RandomTalentID();
  int RandomHeroUnlock();
  int RandomHeroConvert(int id);
  /// Which sale pack to offer, or -1 when the player has them all.
  int RandomSalePack();

  float GetValueBonus(const HeroDataRecord& my_data, float baseValue, HeroDataRecord::Option my_option) const;
  /// The figures an opponent's formulas scale by, for the fight about to load.
  OpponentScaling MakeOpponentScaling(int humanMaxHP, int humanLevel) const;
  const std::vector<int>& ArcadeLastEnemy() const { return arcadeLastEnemy; }

  /// Asks the screen switcher for a screen; the app connects it (with the action that hides the menu loading
  /// screen's background once the screen has walked in).
  engine::Signal<ViewIndex, std::shared_ptr<ViewParams>> OnSwitchView;

  int npc2 = 0, npc3 = 0;
  int map = 0;
  int currentHP = 0;
  bool isWin = false;
  bool isPrefectWin = false;
  int totalBonus = 0;
  GameMode gameMode = GameMode::ARCADE;
  GameDifficult gameDifficult = GameDifficult::EASY;
  ViewIndex defaultViewIndex = ViewIndex::MenuView;
  bool BoostPower = false, BoostHp = false, BoostKi = false;
  std::vector<std::string> spriteChars, spriteCharsFake, spriteRanks, spriteBluprintCardBg, spritesBG1,
      spritesBG1_Locked, spritesBG2, spritesBG2_Locked, spritesStone;
  std::vector<engine::Color> color_Rank;
  MapSelection selection;
  /// The first-run tutorial fight is on; the tutorial scene sets it and its rules read it everywhere.
  bool isTutorial = false;

 private:
  int Pick(std::span<const int> weights, int fallback);
  int FighterCount() const;
  void ResetRun();

  engine::SettingsStore& store_;
  ConfigDataManager& tables_;
  ConfigHeroData& heroes_;
  MatchPort& port_;
  engine::Random& random_;
  engine::ClockPort& clock_;
  int _npc = 0;
  int enemyAILv = 0;
  std::vector<int> arcadeLastEnemy;
  std::shared_ptr<ViewParams> viewParams;
};

}  // namespace skyrend
