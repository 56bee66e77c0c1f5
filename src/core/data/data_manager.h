#pragma once
#include <array>
#include <optional>
#include <string>

#include "core/clock/true_time.h"
#include "core/data/owed_rewards.h"
#include "core/data/store_links.h"
#include "core/profile/current_user.h"
#include "core/records/save_records.h"
#include "core/types.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/store/settings_store.h"
#include "engine/time/clock.h"

namespace skyrend {

/// The one store of the player's data during a run: the main save record and the sub-store records in memory, the
/// rest as single values in the settings store. Every change of a currency or item is written back at once, announced
/// through OnItemChange and reported as an earn or a spend with the placement that caused it.
class DataManager {
 public:
  struct Links {
    engine::SettingsStore& store;
    engine::ClockPort& device;
    engine::Random& random;
    StoreTables& tables;
    HeroPicker& heroes;
    ProfileAssistant& profile;
    TrueTime& clock;
  };

  static constexpr const char* battlePassKey = "oravet.battlepass.data";
  static constexpr const char* talentDataKey = "oravet.talen.data";
  static constexpr const char* achievementKey = "com.vospel.achivement";
  static constexpr const char* strKeyData = "com.shop.fragment.data";
  static constexpr const char* KeyDataStar = "com.rewardstar.data";
  static constexpr const char* keyPiggyBank = "com.piggybank.data";
  static constexpr const char* saveGameKey = "SAVE_GAME_DATA";
  static constexpr const char* tournamentKey = "tournament.data";
  static constexpr const char* winCacheKey = "cache.win.level";
  static constexpr int kChapters = 10;
  /// "com.rewardstar.data_" and the chapter.
  static std::string StarTrackKey(int chapter);

  explicit DataManager(const Links& links);
  /// The run's one store (the foundation builds it at start-up).
  static DataManager& I();
  DataManager(const DataManager&) = delete;
  DataManager& operator=(const DataManager&) = delete;

  // --- Loading and saving the records ---
  /// Loads the main record and every sub-store, then pays what an interrupted dialog still owed.
  void LoadSaveGameData();
  void LoadTournamentData();
  void LoadTalentData();
  void LoadBattlePassData();
  void LoadAchievement();
  void LoadDataShopFragment();
  void LoadPiggyBankData();
  void LoadDataRewardStar();
  void SaveGameData();
  void SaveTournamentData();
  void SaveTalentData();
  void SaveBattlePassData();
  void SaveAchievement();
  void SaveFragmentData();
  void SavePiggyBankData();
  void SaveRewardStar();
  void ResetTournamentData();
  void CheckFirstTalent();

  // --- Settings and flags ---
  bool isSoundOn() const;
  void isSoundOn(bool on);
  bool isMusicOn() const;
  void isMusicOn(bool on);
  bool isVibrateOn() const;
  void isVibrateOn(bool on);
  bool isNotification() const;
  void isNotification(bool on);
  bool isCollectDailyGift() const;
  void isCollectDailyGift(bool on);
  bool isCollectNextDailyGiftByAds() const;
  void isCollectNextDailyGiftByAds(bool on);
  int idHeroDailyDay7() const;
  void idHeroDailyDay7(int hero);

  // --- Tickets and daily allowances ---
  int PvPTicket() const;
  void PvPTicket(int tickets);
  int TournamentTicket() const;
  void TournamentTicket(int tickets);
  int BossModeTicket() const;
  void BossModeTicket(int tickets);
  int totalVideoConvertTodays() const;
  void totalVideoConvertTodays(int count);
  bool isUnlockPvp() const;
  void isUnlockPvp(bool on);
  bool isBuyPiggy() const;
  void isBuyPiggy(bool on);

  // --- Campaign progress ---
  int MapCurrent() const;
  void MapCurrent(int chapter);
  int LevelCurrent() const;
  void LevelCurrent(int level);
  int MapHardCurrent() const;
  void MapHardCurrent(int chapter);
  int LevelHardCurrent() const;
  void LevelHardCurrent(int level);
  int StarReward() const;
  void StarReward(int stars);
  int StarPiggyBank() const;
  void StarPiggyBank(int stars);

  // --- Level, star and boss marks: level, difficulty, chapter for levels; chapter, difficulty for bosses ---
  void OnUnlockedLevel(int level, int dif, int map);
  int OnGetUnlockLevel(int level, int dif, int map) const;
  void SetCompletedLevel(int level, int dif, int map);
  bool GetCompletedLevel(int level, int dif, int map) const;
  void SetStarLevel(int level, int dif, int map, int st);
  int GetStarLevel(int level, int dif, int map, int st) const;
  void SetCompletedBossMode(int map, int dif);
  bool GetCompletedBossMode(int map, int dif) const;
  void AddBossModeRewardCount(int map, int dif);
  int GetBossModeRewardCount(int map, int dif) const;

  // --- Currencies and items ---
  int zeni() const { return saveData.zeni; }
  int diamond() const { return saveData.diamond; }
  int ticket_spin() const { return saveData.ticket_spin; }
  int commonkey() const { return saveData.commonkey; }
  int epickey() const { return saveData.epickey; }
  int freeRevival() const { return saveData.freeRevival; }
  int stone(int tier) const { return GetStone(tier); }
  int get_online_reward_counter() const { return saveData.get_online_reward_counter; }
  int get_online_reward_counter_video() const { return saveData.get_online_reward_counter_video; }
  int totalAdsWatched() const { return saveData.totalAdsWatched; }
  int totalIapPurchased() const { return saveData.totalIapPurchased; }
  bool isUnlockAds() const { return saveData.isUnlockAds; }
  bool isGetFreeVideoReward() const { return saveData.isGetFreeVideoReward; }
  /// Tiers 1-6; every other id answers tier 0.
  int GetStone(int id) const;

  void AddZeni(int zeni, const std::string& location);
  void SpendZeni(int zeni, const std::string& location);
  void AddDiamond(int diamond, const std::string& location);
  void SpendDiamond(int diamond, const std::string& location);
  void AddEpicKey(int key, const std::string& location);
  void SpendEpicKey(int key, const std::string& location);
  void AddCommonKey(int key, const std::string& location);
  void SpendCommonKey(int key, const std::string& location);
  void AddTicketSpin(int ticket, const std::string& location);
  void SpendTicketSpin(int ticket, const std::string& location);
  void AddFreeRevival(int value, const std::string& location);
  void SpendFreeRevival(const std::string& location);
  void EarnStone(int id, int value, const std::string& location);
  void SpendStone(int id, int value, const std::string& location);
  int GetFragment(int index_hero) const;
  void AddFragment(int index_hero, int value, const std::string& location);
  /// Pays one grant of any kind, as its own mutator would.
  void Credit(const Grant& grant, const std::string& location);

  void AddAdReward();
  void UnlockAds();
  void LockAds();

  // --- Daily tasks and achievements ---
  void UpdateDailyMission(int taskID, int num);
  DailyTaskData& GetDailyMission(int taskID);
  void ClaimedDailyMission(int taskID);
  const AchievementData& achievements() const { return achievementData; }
  /// The first note for the mission; none when no note matches. Progress added to it is saved with the next save
  /// of the achievement record, so callers that add progress call SaveAchievement in the same step.
  AchievementDataNote* GetAchievement(const std::string& typeMission);
  /// Counts progress toward the mission's achievement and saves it at once; nothing when the table has none.
  void AddAchievementProgress(const std::string& typeMission, int amount);

  // --- Win cache ---
  void CacheLevelWin(const WinCache& winCache);
  WinCache GetCacheLevelWin() const;
  void ClearCacheLevelWin();

  // --- Daily reset ---
  /// Renews the day's allowances when the profile's day timer has run out, and restarts it.
  void CheckResetNewDay();
  void ResetDailyTask(bool newday);
  void OnNewDayBattlePass();
  void LoadDalyPiggyBank();
  void OnNewDataShopFragment();

  // --- Tournament bracket (each outcome is saved in the step it happens) ---
  void OnWinTournament();
  void OnLoseTournament();
  void OnClearTour();

  // --- Battle pass ---
  static constexpr int BATTLE_PASS_PROGRESS_MAX = 1000;
  static constexpr int BATTLE_PASS_DAILY_PROGRESS_MAX = 200;
  static constexpr int BATTLE_PASS_TOTAL_NOTE = 20;
  static constexpr int BATTLE_PASS_PROGRESS_GIFT = 50;
  static constexpr int BATTLE_PASS_TOTAL_DAYS = 10;
  bool IsUnlockBattlePass() const { return battlePassData.isUnlock; }
  bool IsBuyBattlePass() const { return battlePassData.isBuyPass; }
  int BattlePassDay() const { return battlePassData.day; }
  int BattlePassDailyProgress() const { return battlePassData.dailyProgress; }
  int GetBattlePassProgress() const { return battlePassData.progress; }
  void UnlockBattlePass();
  void OnBuyBattlePass();
  void AddBattlePassProgress();
  void AddBattlePassProgress(int value);
  void AddBattlePassDailyProgress(int value);
  bool CanClaimBattlePass(int id) const;
  bool isClaimedBattlePass(int id) const;
  bool isClaimedBattleFree(int id) const;
  void ClaimBattlePass(int id);
  void ClaimBattleFree(int id);
  bool IsFirstViewBattlePass();

  // --- Talents ---
  int GetTalentLevel(ETalent talent) const;
  void UpgradeTalent(ETalent talent);
  void UpTalentUpgradeCount();
  int GetTalentUpgradeCount() const { return talentData.upgradeCount; }
  void AddSlotTalentUpgrade();
  bool CanUpgradeTalent() const { return talentData.upgradeCount < talentData.upgradeSlot; }
  bool IsMaxUpgradeTalent() const;

  // --- Piggy bank and reward stars ---
  PiggyBankData& PiggybankData() { return piggyBankData; }
  void ResetPiggyBank();
  ShopFragmentData& FragmentDataShop() { return fragmentData; }
  void OnDataRewardStar(int idcell, int idmap);

  void Init(const std::function<void()>& callback);
  void PushCoin() {}
  void UnlockNewCharacter(int, int, const std::string&, int) {}

  bool firstLaunch = false;
  GameSaveData saveData;
  engine::Signal<> OnItemChange;
  engine::Signal<> OnDailyQuestUpdate;
  engine::Signal<> OnBuyPiggy;
  /// An earn for analytics: item id, amount, location.
  engine::Signal<const std::string&, int, const std::string&> OnEarn;
  /// A spend for analytics: item id, amount as text, location.
  engine::Signal<const std::string&, const std::string&, const std::string&> OnSpend;
  /// The battle pass gained a point: the shown screen may want to look ("CheckBattlePass").
  engine::Signal<> OnCheckBattlePass;
  /// A new day on the PvP ladder.
  engine::Signal<> OnLeaderboardNewDay;
  TournamentData tournamentData = TournamentData::EmptyBracket();
  BattlePassData battlePassData;
  TalentData talentData;
  AchievementData achievementData;
  ShopFragmentData fragmentData;
  std::array<RewardStarData, kChapters> rewardStar;
  PiggyBankData piggyBankData;
  OwedRewards owedRewards;

 private:
  void ChangeBalance(int& field, int64_t change);
  void Changed(const std::string& item, int amount, bool earn, const std::string& location, bool reportCheat = false);
  void SetFlag(const char* key, bool on);
  bool Flag(const char* key, int fallback) const;
  void SetTicket(const char* key, int tickets, int most);
  bool KeepAside(const std::string& key, const std::string& why);
  bool LoadMainRecord();
  void FitAchievementTiers();
  std::vector<int> TournamentRoster() const;
  void FitSaveDataToTables();
  template <class Record>
  bool ReadRecord(const std::string& key, Record& record);
  void DecideRound(int round, bool playerWon);
  void Advance(int round);
  DailyTaskData* FindDailyMission(int taskID);

  engine::SettingsStore& store_;
  engine::ClockPort& device_;
  engine::Random& random_;
  StoreTables& tables_;
  HeroPicker& heroes_;
  ProfileAssistant& profile_;
  TrueTime& clock_;
  engine::Connection lives_;
};

}  // namespace skyrend
