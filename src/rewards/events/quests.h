#pragma once
#include <array>
#include <vector>

#include "core/tables/mission_tables.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/tween/tweens.h"
#include "rewards/store/store_kit.h"

namespace skyrend {

/// How a task or achievement row stands: still to do (its button leads there), ready to collect, or done.
enum class TaskRowState { Doing, Collect, Done };
TaskRowState RowState(int number, int target, bool claimed);
/// The day's milestones: threshold of milestone k, and whether it is ready to collect.
inline int MilestoneThreshold(int k) { return 30 * k + 30; }
/// The coins a coin task pays: its reward once for each chapter reached and once more.
inline int TaskCoins(int reward, int chapter) { return reward + chapter * reward; }

/// One row of the daily tasks or the achievements: a description, progress text and bar, reward and claim button.
struct DailyTaskItem {
  engine::Ref<engine::Node> root;
  engine::Ref<engine::Text> LBL_TASK_DESCRIPTION, LBL_TASK_PROGRESS, LBL_REWARD, LBL_CLAIM;
  engine::Ref<engine::Image> imgProgress, img_Reward, imgButton;
  engine::Ref<engine::Button> BTN_CLAIM;
  engine::Connection click;
  void Bind(engine::Node& row);
  /// Draws the row as it stands; the button's caption is a localisation key shown upper-case.
  void Show(engine::Engine& engine, TaskRowState state, int number, int target);
};

/// The daily tasks: each finished task is claimed once a day and its reward flies as a medal into the day's
/// battle-pass points, which fill a bar of 150 with five milestone gifts.
class DailyTaskPanel final : public engine::Component {
 public:
  std::vector<DailyTaskItem> dailyTaskList;
  engine::Ref<engine::Text> txtTimerReset, txtProgress;
  engine::Ref<engine::Image> imgProgress;
  std::array<engine::Ref<engine::Node>, 5> milestones, objProgressComplete, milestoneGlow;
  engine::Ref<engine::Node> tfMedal;

  void Bind(engine::Layout& layout);
  /// Draws the rows; answers whether a finished task waits to be claimed.
  bool LoadDailyTaskData();
  void OnClaim(int row);
  void OnGetRewardProgress(int milestone);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  static constexpr int kRows = 8;
  void MakeRows();
  void OnShowProgressToday();
  void Go(ConfigDailyMissionRecord::EView view);
  const std::vector<ConfigDailyMissionRecord>* Records() const;
  engine::Connection questUpdate_;
  std::vector<engine::Connection> clicks_;
  std::array<engine::Tween, 5> pulse_;
  engine::Layout* layout_ = nullptr;
  engine::Ref<engine::Node> rows_;
};

/// The achievements: one row per achievement, each a ladder of tiers with rising targets, collected one tier at a
/// time; the count runs on across tiers.
class Achievement final : public engine::Component {
 public:
  std::vector<DailyTaskItem> achievementTaskList;
  void Bind(engine::Layout& layout);
  bool LoadDataAchievement();
  void OnClaim(int row);

 protected:
  void OnEnable() override;

 private:
  void MakeRows(size_t count);
  const std::vector<ConfigDailyMissionRecord>* Records() const;
  engine::Layout* layout_ = nullptr;
  engine::Ref<engine::Node> rows_;
};

/// The quests panel of the main menu: a daily-task tab and an achievement tab, each with a red dot while something
/// waits to be collected. It opens on the daily tab every time.
class QuestsDialog final : public engine::Component {
 public:
  enum class OnTabQuests { DAILYQUESTS = 0, ACHIVEMENTS = 1 };
  std::unique_ptr<engine::Layout> layout;
  std::array<engine::Ref<engine::Toggle>, 2> toggle;
  engine::Ref<engine::Node> objDailyQuests, objAchivement, OBJ_DAILY_TASK_NOTE, OBJ_ACHIRMENT;
  DailyTaskPanel* QuestTaskPanel = nullptr;
  Achievement* QuestAchivement = nullptr;

  void Bind();
  void OpenQuests();
  void CloseQuests();
  void OnBack();
  void ShowTab(OnTabQuests tab);
  void CheckNotes();
  /// Leads away from the panel: closes it, then runs the action.
  static void LeaveFor(std::function<void()> action);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Connection questUpdate_;
  std::vector<engine::Connection> clicks_;
};

}  // namespace skyrend
