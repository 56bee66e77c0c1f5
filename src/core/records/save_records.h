#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/clock.h"

namespace skyrend {

/// Today's progress on one daily mission.
struct DailyTaskData {
  int number = 0;
  bool isClaimed = false;
};

/// The main save record: balances, daily counters and the day's task progress.
struct GameSaveData {
  explicit GameSaveData(engine::Ticks localNow);
  /// Fresh values for a first launch.
  void InitData(engine::Ticks localNow);
  int Week() const;
  int DailyGiftDay() const;

  int codeVersion = 0;
  std::array<int, 7> stone{};
  bool isGetFreeVideoReward = false;
  bool isUnlockAds = false;
  int get_online_reward_counter = -1;
  int get_online_reward_counter_video = -1;
  int freeRevival = 0;
  int commonkey = 0;
  int epickey = 0;
  int ticket_spin = 0;
  int zeni = 0;
  int diamond = 0;
  bool buffgold = false;
  int dayLogin = 0;
  int playedDay = 0;
  int ratingCounter = 0;
  int rewardVideoView = 0;
  bool doubleDailyTaskReward = false;
  bool refreshDailyTaskReward = false;
  int dailyDiamondRemain = 0;
  int friezaAdsWatched = 0;
  int futureAdsWatched = 0;
  int frieza3AdsWatched = 0;
  int blueVegetaAdsWatched = 0;
  int totalAdsWatched = 0;
  int totalIapPurchased = 0;
  /// By mission type, in the order the entries were made.
  std::vector<std::pair<int, DailyTaskData>> dailyTask;
  int lastHeroChoose = 0;
  engine::Ticks lastLogin = 0;
  engine::Ticks lastFreeCasino = 0;
  engine::Ticks starterPackTime = 0;
};

/// One slot of the tournament bracket.
struct TournamentNodeData {
  int CharId = -1;
  bool isWin = false;
  bool isUser = false;
};

struct TournamentRoundData {
  bool unlock = false;
  std::vector<TournamentNodeData> nodes;
};

enum class ETounamentRound { Round_1_16 = 0, Round_1_8 = 1, Round_1_4 = 2, Round_Final = 3, Completed = 4, Lose = 5 };

/// The four-round bracket: sixteen fighters, two slots a match, the player always in the first slot.
struct TournamentData {
  /// The empty bracket of sixteen, eight, four and two slots.
  static TournamentData EmptyBracket();
  ETounamentRound ERoundCurrent() const { return static_cast<ETounamentRound>(roundCurrent); }

  bool playerWin = false;
  int roundCurrent = 0;
  std::vector<TournamentRoundData> rounds;
};

struct TalentDataNode {
  int talent = 0;
  int level = -1;
};

/// Talent upgrades earned and spent, and each talent's level.
struct TalentData {
  TalentData();
  int upgradeCount = 0;
  int upgradeSlot = 0;
  std::vector<TalentDataNode> talents;
};

/// The battle pass of the current ten-day season.
struct BattlePassData {
  static constexpr int kTiers = 20;
  BattlePassData() { Reset(); }
  /// A new season; the unlock stays.
  void Reset();
  /// Grows short claim arrays to the twenty tiers; true when it did.
  bool IsConfigData();

  bool isUnlock = false;
  bool isBuyPass = false;
  int day = 0;
  int progress = 50;
  int dailyProgress = 0;
  std::vector<int> tasksInDay;
  std::vector<bool> isPassClaims;
  std::vector<bool> isFreeClaims;
  bool isFirstView = true;
};

struct AchievementDataNote {
  bool isMaxTarget() const { return currentTarget >= static_cast<int>(isClaimeds.size()); }
  std::string achivementId;
  int currentTarget = 0;
  std::vector<bool> isClaimeds;
  int number = 0;
};

/// One achievement's row as the store needs it: the mission's name and how many tiers it has.
struct AchievementShape {
  std::string typeMission;
  int tiers = 0;
};

struct AchievementData {
  AchievementData() = default;
  explicit AchievementData(const std::vector<AchievementShape>& table);
  /// Brings the notes in line with the table; answers false, as nothing waits on it.
  bool CheckConfig(const std::vector<AchievementShape>& table);

  int canClaim_ = 0;
  std::vector<AchievementDataNote> achievementDataNotes;
};

struct ShopFragmentNote {
  int heroId = 0;
  bool isBuy = false;
};

/// Today's offers of the fragment shop.
struct ShopFragmentData {
  int CoutLst() const { return static_cast<int>(listFragment.size()); }
  std::vector<ShopFragmentNote> listFragment;
  bool isBuy = false;
};

struct PiggyBankData {
  bool isLevelUnlock = false;
  bool isOnBuy = false;
  int iRank = 0;
  int isCurrenScore = 0;
  int isScoreFull = 0;
  int Xvalue = 0;
  int isScore = 0;
};

struct RewardStarNote {
  int noteId = 0;
  int IdMap = 0;
  bool isUnlock = false;
  bool isclaim = false;
  bool isCollect = false;
  bool isLastTrans = false;
};

/// One chapter's star-reward track.
struct RewardStarData {
  int IdMap = 0;
  bool isUnlockEspen = false;
  std::vector<RewardStarNote> lstCell;
};

/// A won campaign fight whose result the result screens have yet to apply.
struct WinCache {
  int level = 0;
  int map = 0;
  int dif = 0;
  bool isWin = false;
  std::array<bool, 3> isStars{};
};

}  // namespace skyrend
