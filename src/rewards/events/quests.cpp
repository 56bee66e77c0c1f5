/*
 * Drives the quests popup: a daily tab of task rows with a five-step bar for the day, and an
 * achievements tab whose rows climb through tiers. Both tabs fill the same row type, which takes
 * its look from a state of doing, collect or done. The load methods redraw the rows and return
 * whether a reward waits, and the popup turns that answer into a marker on each tab. A row's
 * button claims once the target is met and before that leads to the place where progress is made.
 * Binding has to come before loading, since the loaders use the bound nodes without checks.
 */
#include "rewards/events/quests.h"

#include "core/data/data_manager.h"
#include "core/match/game_manager.h"
#include "core/profile/current_user.h"
#include "core/tables/config_data_manager.h"
#include "core/util/string_extensions.h"
#include "engine/canvas/rect_transform.h"
#include "engine/engine.h"
#include "engine/templates/templates.h"
#include "rewards/events/event_kit.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/views/layout_template.h"

namespace skyrend {

using EView = ConfigDailyMissionRecord::EView;
using Mission = ConfigDailyMissionRecord::TypeMission;

// The claimed flag wins over the count. Reaching the target exactly is enough: 2 of 3 is Doing,
// while 3 of 3 and 5 of 3 are both Collect.
TaskRowState RowState(int number, int target, bool claimed) {
  if (claimed) return TaskRowState::Done;
  return number < target ? TaskRowState::Doing : TaskRowState::Collect;
}

// Lookups are used unchecked, so a row template needs a node under each of these names. BTN_CLAIM
// has to carry both a Button and an Image, since its picture changes with the state.
void DailyTaskItem::Bind(engine::Node& row) {
  root = &row;
  auto text = [&](const char* name) { return row.FindDeep(name)->Get<engine::Text>(); };
  LBL_TASK_DESCRIPTION = text("LBL_TASK_DESCRIPTION");
  LBL_TASK_PROGRESS = text("LBL_TASK_PROGRESS");
  LBL_REWARD = text("LBL_REWARD");
  LBL_CLAIM = text("LBL_CLAIM");
  imgProgress = row.FindDeep("imgProgress")->Get<engine::Image>();
  img_Reward = row.FindDeep("img_Reward")->Get<engine::Image>();
  BTN_CLAIM = row.FindDeep("BTN_CLAIM")->Get<engine::Button>();
  imgButton = row.FindDeep("BTN_CLAIM")->Get<engine::Image>();
}

// The state's number indexes both arrays, so the enum's order and the order of captions and
// sprites must change together. The real count appears only while Doing; later the target stands
// in for it, so 7 of 5 reads "5/5". A Doing row keeps its button live because the tap then leads
// to the task.
void DailyTaskItem::Show(engine::Engine& engine, TaskRowState state, int number, int target) {
  static const char* kCaptions[] = {"Heroes.Go", "Chest.Collect", "Quest.Completed"};
  static const char* kSprites[] = {"ui/button_indigo", "ui/button_green", "ui/button_cyan"};
  const int s = static_cast<int>(state);
  const int shown = state == TaskRowState::Doing ? number : target;
  LBL_TASK_PROGRESS->Set(std::to_string(shown) + "/" + std::to_string(target));
  LBL_CLAIM->Set(store_kit::Upper(engine, kCaptions[s]));
  imgButton->SetSprite(kSprites[s]);
  BTN_CLAIM->interactable = state != TaskRowState::Done;
  // A target of 0 counts as full, which also avoids dividing by zero. Otherwise 2 of 5 fills 0.4,
  // and counts past the target stop at 1.
  if (state != TaskRowState::Done)
    imgProgress->fillAmount = target > 0 ? std::min(1.f, static_cast<float>(number) / static_cast<float>(target)) : 1;
  // Moves happen as rows are drawn, so of two Collect rows the one drawn later ends up on top.
  // Done rows sink to the bottom in drawing order.
  if (state == TaskRowState::Collect) root->SetAsFirstSibling();
  if (state == TaskRowState::Done) root->SetAsLastSibling();
}

// --- Daily tasks ---

const std::vector<ConfigDailyMissionRecord>* DailyTaskPanel::Records() const {
  auto& tables = ConfigDataManager::I();
  return tables.configDailyMission ? &tables.configDailyMission->records : nullptr;
}

void DailyTaskPanel::Bind(engine::Layout& layout) {
  txtTimerReset = layout.Bind<engine::Text>("txtTimerReset");
  txtProgress = layout.Bind<engine::Text>("txtDayProgress");
  imgProgress = layout.Bind<engine::Image>("imgDayProgress");
  tfMedal = layout.BindNode("dayMedal");
  for (int k = 0; k < 5; ++k) {
    const std::string n = std::to_string(k);
    milestones[k] = layout.BindNode("milestone" + n);
    objProgressComplete[k] = layout.BindNode("milestoneDone" + n);
    milestoneGlow[k] = layout.BindNode("milestoneGlow" + n);
    // The milestone node is both picture and button. The handler copies k, so each step keeps its
    // own number after the loop ends.
    if (auto* button = layout.Bind<engine::Button>("milestone" + n))
      clicks_.push_back(button->onClick.Connect([this, k] { OnGetRewardProgress(k); }));
  }
  // Only the address is kept, so the layout must outlive this panel: rows are instantiated from it
  // later.
  layout_ = &layout;
  rows_ = layout.BindNode("taskRows");
}

// Rows are built from the layout's row template once the panel stands in the scene.
void DailyTaskPanel::MakeRows() {
  // Starting at the current size makes repeated calls harmless: only the missing rows are added.
  // If the template fails, the loop stops and the next load tries again. The handler holds the
  // row's index, which equals its record's index and is unaffected by the reordering of siblings
  // on screen.
  for (int i = static_cast<int>(dailyTaskList.size()); i < kRows && layout_; ++i) {
    engine::Node* row = layout_->Instantiate("taskRow", *rows_);
    if (!row) break;
    DailyTaskItem& item = dailyTaskList.emplace_back();
    item.Bind(*row);
    item.click = item.BTN_CLAIM->onClick.Connect([this, i] { OnClaim(i); });
  }
}

// The full load catches up on changes made while the panel was disabled, when it had no
// subscription.
void DailyTaskPanel::OnEnable() {
  LoadDailyTaskData();
  if (DataManager* data = store_kit::Data())
    questUpdate_ = data->OnDailyQuestUpdate.Connect([this] { LoadDailyTaskData(); });
}

void DailyTaskPanel::OnDisable() { questUpdate_.Disconnect(); }

void DailyTaskPanel::Update() {
  if (CurrentUser* profile = store_kit::Profile())
    txtTimerReset->Set(store_kit::Fill(store_kit::Text(engine(), "Online.Warning"),
                                       profile->_OnedaySchedule.GetTimerMinutesAndHourAndSecond()));
}

// Fills as many rows as both the list and the table have, and returns true if at least one can be
// collected. The popup calls this for its marker too, so it also runs while the other tab is
// showing.
bool DailyTaskPanel::LoadDailyTaskData() {
  DataManager* data = store_kit::Data();
  const auto* records = Records();
  if (!data || !records) return false;
  MakeRows();
  OnShowProgressToday();
  bool waiting = false;
  for (size_t i = 0; i < dailyTaskList.size() && i < records->size(); ++i) {
    const ConfigDailyMissionRecord& r = (*records)[i];
    DailyTaskItem& row = dailyTaskList[i];
    const DailyTaskData& d = data->GetDailyMission(static_cast<int>(r.idMission));
    row.LBL_TASK_DESCRIPTION->Set(store_kit::Fill(store_kit::Text(engine(), r.desciption), std::to_string(r.target)));
    row.LBL_REWARD->Set("x" + std::to_string(r.reward));
    row.img_Reward->SetSprite("ui/medal");  // a task pays medals: points of the day's battle pass
    const TaskRowState state = RowState(d.number, r.target, d.isClaimed);
    row.Show(engine(), state, d.number, r.target);
    waiting = waiting || state == TaskRowState::Collect;
  }
  // This needs its own pass after the loop: drawing a Collect row moves it to the top and a Done
  // row to the bottom, which would displace the ALL task if it were placed earlier.
  for (size_t i = 0; i < dailyTaskList.size() && i < records->size(); ++i)
    if ((*records)[i].idMission == Mission::ALL) dailyTaskList[i].root->SetAsFirstSibling();
  return waiting;
}

// The text shows the raw points while the bar stops at full: 75 fills half, and 180 reads
// "180/150" on a full bar. The tween starts from the present fill, so a reload in mid-movement
// continues from there.
void DailyTaskPanel::OnShowProgressToday() {
  const int p = store_kit::Data()->BattlePassDailyProgress();
  txtProgress->Set(std::to_string(p) + "/150");
  const float to = std::min(1.f, static_cast<float>(p) / 150.f);
  engine::Image* bar = imgProgress.get();
  engine::Tweens::In(engine()).To(*this, bar->fillAmount, to, 0.5f, [bar](float f) { bar->fillAmount = f; });
  for (int k = 0; k < 5; ++k) {
    const bool collected = engine().store().GetInt("mission.complete.id" + std::to_string(k), 0) == 1;
    const bool ready = p >= MilestoneThreshold(k) && !collected;
    objProgressComplete[k]->SetActive(collected);
    milestoneGlow[k]->SetActive(ready);
    milestones[k]->Get<engine::Image>()->SetGrey(p < MilestoneThreshold(k));
    // The old pulse ends and the scale returns to 1 before a new one may start. Otherwise each
    // reload would add another endless loop to the node, and a step collected in mid-swing would
    // stay enlarged.
    pulse_[k].Kill();
    milestones[k]->scale = {1, 1};
    if (ready)
      pulse_[k] = engine::Tweens::In(engine())
                      .Scale(*milestones[k], {1.15f, 1.15f}, 0.45f)
                      .SetLoops(-1, engine::LoopType::Yoyo);
  }
}

void DailyTaskPanel::OnGetRewardProgress(int k) {
  DataManager* data = store_kit::Data();
  auto& gifts = ConfigDataManager::I().configDailyMission->dailyTaskRewards;
  if (!data || k >= static_cast<int>(gifts.size())) return;
  const GiftItem& gift = gifts[k];
  const std::string key = "mission.complete.id" + std::to_string(k);
  // A step that is out of reach or already collected only shows what its gift is.
  if (data->BattlePassDailyProgress() < MilestoneThreshold(k) || engine().store().GetInt(key, 0) == 1) {
    DialogManager::I().ShowToolTipItem(store_kit::CentreOf(milestones[k].get()), gift, nullptr, 2);
    return;
  }
  // The flag is stored before anything is paid, so another tap lands in the tooltip branch above
  // instead of paying twice. The redraw then ends the glow and the pulse.
  engine().store().SetInt(key, 1);
  OnShowProgressToday();
  const engine::Vec2 from = store_kit::CentreOf(milestones[k].get());
  switch (gift.itemType) {
    case CurrencyType::STONE:
      // A negative itemLevel asks for a random common stone; zero and above is used as the tier
      // itself.
      return store_kit::ClaimReward(
          {GrantKind::Stone, gift.value, gift.itemLevel < 0 ? GameManager::I().RandomStoneCommon() : gift.itemLevel},
          "DailyTaskPanel", true, from);
    case CurrencyType::GEM:
      return store_kit::ClaimReward({GrantKind::Gem, gift.value}, "DailyTaskPanel", true, from);
    case CurrencyType::ZENIE:
      return store_kit::ClaimReward({GrantKind::Coin, gift.value}, "DailyTaskPanel", true, from);
    default:
      return;  // marked collected; nothing else is paid from the day's bar
  }
}

// A claimed task's medal is owed the moment it is claimed and counts when it lands on the day's bar.
void DailyTaskPanel::OnClaim(int i) {
  DataManager* data = store_kit::Data();
  const auto* records = Records();
  if (!data || !records || i >= static_cast<int>(records->size())) return;
  const ConfigDailyMissionRecord& r = (*records)[i];
  DailyTaskData& d = data->GetDailyMission(static_cast<int>(r.idMission));
  // One button serves both purposes, so the state is worked out again from the data at the time of
  // the tap rather than read from the row.
  if (RowState(d.number, r.target, d.isClaimed) == TaskRowState::Doing) {
    store_kit::Sound(MenuSoundIndex::CLICK);
    return Go(r.eView);
  }
  store_kit::Sound(MenuSoundIndex::CHOOSE);
  if (d.isClaimed) return;
  const engine::Vec2 from = store_kit::CentreOf(&dailyTaskList[i].img_Reward->node());
  // Gems or coins come on top of the medals, which are sent below whatever the reward type. Coin
  // amounts also depend on the current map.
  if (r.reward_type == CurrencyType::GEM)
    store_kit::ClaimReward({GrantKind::Gem, r.reward}, "DailyTaskPanel", true, from);
  if (r.reward_type == CurrencyType::ZENIE)
    store_kit::ClaimReward({GrantKind::Coin, TaskCoins(r.reward, data->MapCurrent())}, "DailyTaskPanel", true, from);
  data->ClaimedDailyMission(static_cast<int>(r.idMission));
  // Each claim is itself progress for the ALL task, so this comes before the reload for that row
  // to show its new count.
  data->UpdateDailyMission(static_cast<int>(Mission::ALL), 1);
  engine().store().SetInt("mission.all", engine().store().GetInt("mission.all", 0) + 1);
  // Two reloads are intended: the one below turns the row to Done at once, and the callback
  // redraws the bar when the medal lands.
  event_kit::FlyMedal(r.reward, from, store_kit::CentreOf(tfMedal.get()), [this] { LoadDailyTaskData(); });
  LoadDailyTaskData();
}

// Destinations that go through LeaveFor close the quests popup first; the other cases open theirs
// without closing it here. The gift tabs are numbered daily 0, online 1, free 2. A view without a
// case does nothing.
void DailyTaskPanel::Go(EView view) {
  using event_kit::OpenView;
  switch (view) {
    case EView::CASINO:
      return QuestsDialog::LeaveFor([] { OpenView(ViewIndex::CasinoView); });
    case EView::HEROES:
      return QuestsDialog::LeaveFor([] { OpenView(ViewIndex::ShopView); });
    case EView::CAMPAIGN:
      return QuestsDialog::LeaveFor([] {
        // The mode is set before the map view opens, so that view already finds VERSUS in place.
        GameManager::I().gameMode = GameMode::VERSUS;
        OpenView(ViewIndex::SelectMapView);
      });
    case EView::TOURNAMENT:
      return QuestsDialog::LeaveFor([this] { event_kit::GoTournament(engine()); });
    case EView::CONVERT:
    case EView::SPLIT:
    case EView::MERGE:
      return (void)store_kit::ShowDialog(DialogIndex::PopupConvert);
    case EView::CHEST:
      return event_kit::OpenShop(PopupIapParams::CHEST);
    case EView::COIN:
      return event_kit::OpenShop(PopupIapParams::COINS);
    case EView::GEM:
      return event_kit::OpenShop(PopupIapParams::GEMS);
    case EView::LIFE:
      return (void)store_kit::ShowDialog(DialogIndex::PopupLife);
    case EView::ONLINE_REWARD:
      return event_kit::OpenGifts(1);
    case EView::FREE_REWARD:
      return event_kit::OpenGifts(2);
    default:
      return;
  }
}

// --- Achievements ---

const std::vector<ConfigDailyMissionRecord>* Achievement::Records() const {
  auto& tables = ConfigDataManager::I();
  return tables.configAchivement ? &tables.configAchivement->records : nullptr;
}

void Achievement::Bind(engine::Layout& layout) {
  layout_ = &layout;
  rows_ = layout.BindNode("achRows");
}

// One row per achievement of the table, built once the tab stands in the scene.
void Achievement::MakeRows(size_t count) {
  // Only adds rows. If the table has fewer records than there are rows, the loader hides the
  // surplus.
  for (size_t i = achievementTaskList.size(); i < count && layout_; ++i) {
    engine::Node* row = layout_->Instantiate("taskRow", *rows_);
    if (!row) break;
    DailyTaskItem& item = achievementTaskList.emplace_back();
    item.Bind(*row);
    item.click = item.BTN_CLAIM->onClick.Connect([this, i] { OnClaim(static_cast<int>(i)); });
  }
}

void Achievement::OnEnable() { LoadDataAchievement(); }

// The row texts come from the text table when it has them; the "*" takes the tier's target.
bool Achievement::LoadDataAchievement() {
  DataManager* data = store_kit::Data();
  const auto* records = Records();
  if (!data || !records) return false;
  MakeRows(records->size());
  bool waiting = false;
  for (size_t i = 0; i < achievementTaskList.size(); ++i) {
    DailyTaskItem& row = achievementTaskList[i];
    row.root->SetActive(i < records->size());
    if (i >= records->size()) continue;
    const ConfigDailyMissionRecord& r = (*records)[i];
    AchievementDataNote* note = data->GetAchievement(std::string(MissionName(r.idMission)));
    if (!note || r.targets.empty()) continue;
    // currentTarget goes up by one with each claim, so after the last tier it lies one past the
    // end. With three targets and currentTarget 3 the clamp gives tier 2, and the finished row
    // still shows its last target.
    const int tier = std::min<int>(note->currentTarget, static_cast<int>(r.targets.size()) - 1);
    const int target = r.targets[tier];
    std::string text = store_kit::Text(engine(), r.txtQuestAchivement);
    if (size_t star = text.find('*'); star != std::string::npos) text.replace(star, 1, std::to_string(target));
    row.LBL_TASK_DESCRIPTION->Set(text);
    row.LBL_REWARD->Set(std::to_string(r.rewards[std::min<size_t>(tier, r.rewards.size() - 1)]));
    row.img_Reward->SetSprite(r.reward_type == CurrencyType::ZENIE ? "ui/coin" : "ui/gem");
    // The claimed argument is false because a claimed tier is left behind by raising
    // currentTarget; only the note can say that the whole achievement is finished.
    const TaskRowState state = note->isMaxTarget() ? TaskRowState::Done : RowState(note->number, target, false);
    row.Show(engine(), state, note->number, target);
    waiting = waiting || state == TaskRowState::Collect;
  }
  return waiting;
}

void Achievement::OnClaim(int i) {
  DataManager* data = store_kit::Data();
  const auto* records = Records();
  if (!data || !records || i >= static_cast<int>(records->size())) return;
  const ConfigDailyMissionRecord& r = (*records)[i];
  AchievementDataNote* note = data->GetAchievement(std::string(MissionName(r.idMission)));
  // Leaving here for a finished achievement keeps the tier index below from running past the
  // targets.
  if (!note || note->isMaxTarget()) return;
  const int tier = note->currentTarget;
  if (note->number < r.targets[tier]) {
    store_kit::Sound(MenuSoundIndex::CLICK);
    return event_kit::GoForAchievement(engine(), r.eView);
  }
  const engine::Vec2 from = store_kit::CentreOf(&achievementTaskList[i].img_Reward->node());
  if (r.reward_type == CurrencyType::GEM)
    store_kit::ClaimReward({GrantKind::Gem, r.rewards[tier]}, "DailyTaskPanel", false, from);
  if (r.reward_type == CurrencyType::ZENIE)
    store_kit::ClaimReward({GrantKind::Coin, TaskCoins(r.reward, data->MapCurrent())}, "DailyTaskPanel", true, from);
  // The count is not reset, so one tap pays one tier and the next may be ready at once. With
  // targets 5, 10 and 20 and a count of 12, two claims in a row succeed and the row then reads
  // 12/20.
  note->currentTarget += 1;
  if (tier < static_cast<int>(note->isClaimeds.size())) note->isClaimeds[tier] = true;
  data->SaveAchievement();
  LoadDataAchievement();
}

// --- The panel ---

void QuestsDialog::Bind() {
  toggle[0] = layout->Bind<engine::Toggle>("tabDaily");
  toggle[1] = layout->Bind<engine::Toggle>("tabAchievements");
  objDailyQuests = layout->BindNode("pageDaily");
  objAchivement = layout->BindNode("pageAchievements");
  OBJ_DAILY_TASK_NOTE = layout->BindNode("noteDaily");
  OBJ_ACHIRMENT = layout->BindNode("noteAchievements");
  QuestTaskPanel = &objDailyQuests->Add<DailyTaskPanel>();
  QuestTaskPanel->Bind(*layout);
  QuestAchivement = &objAchivement->Add<Achievement>();
  QuestAchivement->Bind(*layout);
  for (int i = 0; i < 2; ++i)
    clicks_.push_back(toggle[i]->onValueChanged.Connect([this, i](bool on) {
      // The toggle being switched off reports a change as well; reacting to it would bring back
      // the tab just left.
      if (on) ShowTab(static_cast<OnTabQuests>(i));
    }));
  if (auto* back = layout->Bind<engine::Button>("btnBack"))
    clicks_.push_back(back->onClick.Connect([this] { OnBack(); }));
}

void QuestsDialog::OnEnable() {
  ShowTab(OnTabQuests::DAILYQUESTS);
  CheckNotes();
  if (DataManager* data = store_kit::Data()) questUpdate_ = data->OnDailyQuestUpdate.Connect([this] { CheckNotes(); });
  if (engine::Node* content = layout ? layout->FindNode("Content") : nullptr) {
    content->scale = {0.8f, 0.8f};
    engine::Tweens::In(engine()).Scale(*content, {1, 1}, 0.3f).SetEase(engine::Ease::OutBack);
  }
}

void QuestsDialog::OnDisable() { questUpdate_.Disconnect(); }

// Both loaders run whichever tab is open, because their return values light the markers. The
// hidden tab is therefore up to date before it is shown.
void QuestsDialog::CheckNotes() {
  OBJ_DAILY_TASK_NOTE->SetActive(QuestTaskPanel->LoadDailyTaskData());
  OBJ_ACHIRMENT->SetActive(QuestAchivement->LoadDataAchievement());
}

void QuestsDialog::ShowTab(OnTabQuests tab) {
  store_kit::Sound(MenuSoundIndex::CLICK);
  const bool daily = tab == OnTabQuests::DAILYQUESTS;
  objDailyQuests->SetActive(daily);
  objAchivement->SetActive(!daily);
  toggle[0]->SetIsOn(daily, false);
  toggle[1]->SetIsOn(!daily, false);
  // The open tab's toggle is locked so that a tap cannot switch it off and leave neither tab
  // selected.
  toggle[0]->interactable = !daily;
  toggle[1]->interactable = daily;
}

// Opening and closing only change the node's active state, so the bound nodes and built rows are
// kept for the next opening.
void QuestsDialog::OpenQuests() { node().SetActive(true); }
void QuestsDialog::CloseQuests() { node().SetActive(false); }

void QuestsDialog::OnBack() {
  store_kit::Sound(MenuSoundIndex::CLICK);
  CloseQuests();
}

// Closes the popup if it is open, then runs the action either way. The tournament action still
// uses the panel afterwards, which works because closing deactivates the node without destroying
// it.
void QuestsDialog::LeaveFor(std::function<void()> action) {
  if (QuestsDialog* open = event_kit::OpenPopup<QuestsDialog>("QuestsDialog")) open->CloseQuests();
  action();
}

namespace {
// Registration happens during static initialisation. Inside the builder the layout must be loaded
// before Bind, which looks up its nodes through it.
const engine::TemplateRegistrar registrar("ui/Popup/QuestsDialog", [](engine::Engine& engine) {
  auto root = std::make_unique<engine::Node>("QuestsDialog");
  root->Add<engine::RectTransform>().Stretch();
  QuestsDialog& quests = root->Add<QuestsDialog>();
  quests.layout = engine::Layout::Load(engine, "QuestsDialog", *root);
  quests.Bind();
  return root;
});
}  // namespace

}  // namespace skyrend
