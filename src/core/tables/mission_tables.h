#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/bn_data_table.h"
#include "core/types.h"

namespace skyrend {

/// A gift of a daily-progress milestone.
struct GiftItem {
  CurrencyType itemType = CurrencyType::ZENIE;
  int value = 0;
  int itemLevel = 0;
};
using GiftItems = GiftItem;

/// One daily task, or one achievement with its tiers.
struct ConfigDailyMissionRecord {
  /// The screen or dialog that the task's go button opens.
  enum class EView {
    CASINO,
    CONVERT,
    HEROES,
    TOURNAMENT,
    CAMPAIGN,
    CHEST,
    COIN,
    LIFE,
    GEM,
    ONLINE_REWARD,
    FREE_REWARD,
    SPLIT,
    MERGE,
    TEST1,
    USING_HERO,
    MODE_BOSS,
    MODE_PVP,
    EVOVLE
  };
  /// The activity counted. Its name is also the id under which the player's achievement progress is stored.
  enum class TypeMission {
    STORY_MODE_NORMAL,
    TOURNAMENT,
    VIDEOADS,
    CASINO,
    CHEST_EPIC,
    CHEST_COMMON,
    ONLINE_GIFT,
    UPGRADE_HERO,
    UNLOCK_HERO,
    CONVERT_CARD,
    REVIVE,
    LOGIN,
    ALL,
    STORY_MODE_HARD,
    SPLIT,
    MERGE,
    USINGMONNEY,
    USINGDIAMO,
    USING_HERO_ZIMR,
    USING_EPIC_CHEST,
    PLAY_MODE_PVP,
    PLAY_MODE_BOSS,
    QUEST_EVOLVE
  };

  EView eView = EView::CASINO;
  TypeMission idMission = TypeMission::STORY_MODE_NORMAL;
  std::string desciption;  // daily task: localisation key; {0} receives target
  int target = 0;
  int reward = 0;
  std::vector<int> targets;        // achievement: count to reach per tier
  std::vector<int> rewards;        // achievement: amount per tier
  std::string txtQuestAchivement;  // achievement: "*" is replaced by the current tier's target
  CurrencyType reward_type = CurrencyType::ZENIE;
};

inline constexpr std::array<std::string_view, 18> kEViewNames{
    "CASINO", "CONVERT", "HEROES",     "TOURNAMENT",    "CAMPAIGN",    "CHEST",
    "COIN",   "LIFE",    "GEM",        "ONLINE_REWARD", "FREE_REWARD", "SPLIT",
    "MERGE",  "TEST1",   "USING_HERO", "MODE_BOSS",     "MODE_PVP",    "EVOVLE"};
inline constexpr std::array<std::string_view, 23> kTypeMissionNames{"STORY_MODE_NORMAL",
                                                                    "TOURNAMENT",
                                                                    "VIDEOADS",
                                                                    "CASINO",
                                                                    "CHEST_EPIC",
                                                                    "CHEST_COMMON",
                                                                    "ONLINE_GIFT",
                                                                    "UPGRADE_HERO",
                                                                    "UNLOCK_HERO",
                                                                    "CONVERT_CARD",
                                                                    "REVIVE",
                                                                    "LOGIN",
                                                                    "ALL",
                                                                    "STORY_MODE_HARD",
                                                                    "SPLIT",
                                                                    "MERGE",
                                                                    "USINGMONNEY",
                                                                    "USINGDIAMO",
                                                                    "USING_HERO_ZIMR",
                                                                    "USING_EPIC_CHEST",
                                                                    "PLAY_MODE_PVP",
                                                                    "PLAY_MODE_BOSS",
                                                                    "QUEST_EVOLVE"};

/// The stored achievement id of an activity.
inline std::string_view MissionName(ConfigDailyMissionRecord::TypeMission mission) {
  return kTypeMissionNames[static_cast<size_t>(mission)];
}

template <>
struct KeyFields<ConfigDailyMissionRecord> {
  static constexpr std::array list{KeyField<ConfigDailyMissionRecord>{
      "idMission", [](const ConfigDailyMissionRecord& r) { return static_cast<int>(r.idMission); }}};
};

/// The daily tasks by panel row, and the gift of each daily-progress milestone.
class ConfigDailyMission : public BNDataTable<ConfigDailyMissionRecord> {
 public:
  using BNDataTable::BNDataTable;
  std::vector<GiftItem> dailyTaskRewards;
};

/// The achievements by row. Their milestone gifts are authored but nothing pays them.
class ConfigAchivement : public BNDataTable<ConfigDailyMissionRecord> {
 public:
  using BNDataTable::BNDataTable;
  std::vector<GiftItems> dailyTaskRewards;
};

/// One step of a chapter's star track.
struct reward {
  CurrencyType itemType = CurrencyType::GEM;
  int starUnlock = 0;  // stars of the chapter (15 levels x 2 difficulties x 3) that open the step
  int valueGemFree = 0;
  int valueGemIap = 0;
};

/// A chapter's star track.
struct IdMap {
  int map = 0;
  std::vector<reward> Reward;
};

/// The star tracks, by chapter 0-9. The screen reads only these tracks.
class ConfigStarReward {
 public:
  std::vector<IdMap> MapId;
  static constexpr int kMostStarsOfChapter = 15 * 2 * 3;
};

}  // namespace skyrend
