/*
 * Runs the common and epic chests, which share one class and differ by the Kind they are bound to.
 * Bind has to come first, since it sets the kind, the nodes and the lid's resting place that the
 * other methods rely on. Update then checks the cooldown each frame and swaps the free button for
 * the key and gem buttons, while Refresh keeps the key counts current. The three ways to open
 * settle their price and meet in OnOpenReward, which starts the lid animation and the card draw.
 * Play moves between poses by chaining tween callbacks, from Open to Appear to an idle pose.
 */
#include "rewards/store/tab_chests.h"

#include "core/data/data_manager.h"
#include "core/profile/current_user.h"
#include "core/services/analytics_manager.h"
#include "core/tables/mission_tables.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/selectable.h"
#include "rewards/store/popup_iap.h"
#include "ui/dialogs/dialog_params.h"
#include "ui/tutorial/tutorial_view1.h"

namespace skyrend {

// The zero for ten openings is not charged: OnOpenGem uses tenPrice only when the kind is epic.
const TabChest::Kind TabChest::kCommon{false, "common", "TabChestCommon", 100, 0};
// Ten openings cost 3600 gems against 10 x 400 = 4000 bought singly, the price of nine.
const TabChest::Kind TabChest::kEpic{true, "epic", "TabChestEpic", 400, 3600};

namespace {

// Armed by the first-run fight: the new player's first common chest is on the house.
constexpr const char* kChestTutorialKey = "Epickey";

// The chest panel's overlay lifts the whole common card above its dim, so the card's own buttons stay live.
TutorialView1* MakeChestTutorial(engine::Layout& layout) {
  engine::Node* root = layout.FindNode("chestTutorial");
  engine::Node* card = layout.FindNode("chestCard_common");
  // A layout without the overlay or the common card simply has no guide; BindChestTabs then leaves
  // the reference null and IsTutorial answers false.
  if (!root || !card) return nullptr;
  TutorialView1& tutorial = root->Add<TutorialView1>();
  tutorial.viewname = kChestTutorialKey;
  tutorial.tfParent = layout.FindNode("chestTutLift");
  tutorial.imgRoot = root->Get<engine::Image>();
  tutorial.tfShowTuts.emplace_back(card);
  tutorial.objMessages.emplace_back(layout.FindNode("chestTutMsg0"));
  // The pointing hand is optional, and isHandChild is set only when the layout has one.
  if (engine::Node* hand = layout.FindNode("chestTutHand0")) {
    tutorial.isHandChild = true;
    tutorial.tfhands.emplace_back(hand);
  }
  tutorial.timeDelay.push_back(0.3f);
  if (engine::Node* row = card->parent())
    if (auto* group = row->Get<engine::LayoutGroup>()) tutorial.layouts.emplace_back(group);
  tutorial.RecordPlaces();
  // The overlay stays hidden until OfferTutorial calls OnShow.
  root->SetActive(false);
  return &tutorial;
}

}  // namespace

ChestPose ChestIdlePose(bool coolingDown, int keys) {
  // During the cooldown, 0 keys give IdleEmpty and 2 keys give Idle. Once the cooldown is over
  // even 0 keys give Idle, because the free opening is there.
  return coolingDown && keys <= 0 ? ChestPose::IdleEmpty : ChestPose::Idle;
}

TabChest& BindChestTabs(engine::Node& panel, engine::Layout& layout, PopupIAP& popup) {
  TabChest& common = layout.BindNode("chestCard_common")->Add<TabChest>();
  common.Bind(layout, popup, TabChest::kCommon);
  // Only the common chest receives the guide, so a guided opening in OnOpenFree can draw a common
  // chest without looking at the kind.
  if (TutorialView1* tutorial = MakeChestTutorial(layout)) common.tutorialChestCommon = tutorial;
  layout.BindNode("chestCard_epic")->Add<TabChest>().Bind(layout, popup, TabChest::kEpic);
  (void)panel;
  return common;
}

void TabChest::Bind(engine::Layout& layout, PopupIAP& popup, const Kind& kind) {
  // Kept as a pointer, so the Kind has to outlive the tab; kCommon and kEpic are static and do.
  kind_ = &kind;
  popup_ = &popup;
  const std::string p = kind.prefix;
  objFree = layout.BindNode(p + "Free");
  objNokey = layout.BindNode(p + "NoKey");
  objHasKey = layout.BindNode(p + "HasKey");
  chest = layout.BindNode(p + "Chest");
  lid = layout.BindNode(p + "Lid");
  glow = layout.BindNode(p + "Glow");
  // Recorded before any pose moves the lid. Play returns to this point each time, so repeated
  // openings do not let the lid drift.
  lidRest_ = lid->Get<engine::RectTransform>()->anchoredPosition;
  txtTimeSchedule = layout.Bind<engine::Text>(p + "Timer");
  txtKey = layout.Bind<engine::Text>(p + "KeyCount");
  txtKey2 = layout.Bind<engine::Text>(p + "KeyCount2");
  txtFreeKey = layout.Bind<engine::Text>(p + "FreeKeyCount");
  objFreeHaskey = layout.BindNode(p + "FreeHasKey");
  const std::pair<std::string, std::function<void()>> buttons[] = {
      {p + "BtnFree", [this] { OnOpenFree(); }},
      {p + "BtnKey", [this] { OnOpenKey(); }},
      {p + "BtnGem", [this] { OnOpenGem(1); }},
      {p + "BtnGemFree", [this] { OnOpenGem(1); }},
  };
  // The connections are kept in the tab because the actions capture it.
  for (auto& [name, action] : buttons)
    if (auto* button = layout.Bind<engine::Button>(name)) clicks_.push_back(button->onClick.Connect(action));
  // The ten-fold opening is the epic chest's; the common chest offers the way to its keys instead.
  const std::pair<std::string, std::function<void()>> extras[] = {
      {p + "BtnGem10", [this] { OnOpenGem(10); }},
      {p + "BtnGem10K", [this] { OnOpenGem(10); }},
      {p + "BtnKeyShop", [this] { OnOpenKey(); }},
  };
  for (auto& [name, action] : extras)
    if (engine::Node* node = layout.FindNode(name))
      clicks_.push_back(node->Get<engine::Button>()->onClick.Connect(action));
}

CountdownSchedule* TabChest::Cooldown() const {
  CurrentUser* profile = store_kit::Profile();
  if (!profile) return nullptr;
  // The cast gives both branches of the conditional the same pointer type.
  return kind_->epic ? static_cast<CountdownSchedule*>(&profile->_EpicChestSchedule) : &profile->_CommonChestSchedule;
}

int TabChest::Keys() const {
  DataManager* data = store_kit::Data();
  return !data ? 0 : kind_->epic ? data->epickey() : data->commonkey();
}

void TabChest::OnEnable() {
  // An answer that did not arrive before the tab was hidden would otherwise leave the flag up and
  // block the free button.
  video_.Reset();
  Refresh();
  // Refresh does nothing while the free opening is ready, so Update follows to set up that state
  // before the first frame is seen.
  Update();
  if (DataManager* data = store_kit::Data()) itemChanged_ = data->OnItemChange.Connect([this] { Refresh(); });
  Play(ChestPose::Appear);
  OfferTutorial();
}

// Pooled and set up off screen, the tab is enabled before the shop walks in; the guide waits for the player.
void TabChest::OfferTutorial() {
  // Needs all three: a guide on this chest, the shop on screen, and no guide already running, so
  // repeated calls do not restart it.
  if (tutorialChestCommon && popup_->isShow && !tutorialChestCommon->isTutorialRunning) tutorialChestCommon->OnShow();
}

bool TabChest::IsTutorial() const { return tutorialChestCommon && tutorialChestCommon->isTutorialRunning; }

void TabChest::OnDisable() {
  itemChanged_.Disconnect();
  // The tweens' callbacks call Play on this tab, so they are stopped when it is hidden; OnEnable
  // starts again from Appear.
  for (auto& tween : tweens_) tween.Kill();
}

// While the free opening waits, the buttons offer a key or gems.
void TabChest::Refresh() {
  CountdownSchedule* cooldown = Cooldown();
  // The free state belongs to Update, which sets it each frame, so this leaves the nodes alone
  // then.
  if (!cooldown || !cooldown->IsCounDown()) return;
  const int keys = Keys();
  objFree->SetActive(false);
  objNokey->SetActive(keys <= 0);
  objHasKey->SetActive(keys > 0);
  txtKey->Set(std::to_string(keys) + "/1");
  txtKey2->Set(std::to_string(keys));
}

void TabChest::Update() {
  CountdownSchedule* cooldown = Cooldown();
  if (!cooldown) return;
  const int keys = Keys();
  if (!cooldown->IsCounDown()) {
    objFree->SetActive(true);
    objNokey->SetActive(false);
    objHasKey->SetActive(false);
    // With 3 keys the epic chest shows 4 and the common chest shows 3/1.
    txtFreeKey->Set(kind_->epic ? std::to_string(keys + 1) : std::to_string(keys) + "/1");
    // Without a key the free opening is all there is, and a bare count beside it would only puzzle.
    objFreeHaskey->SetActive(keys > 0);
    txtTimeSchedule->Set(store_kit::Upper(engine(), "Chest.FreeNow"));
    return;
  }
  // The free node still being active marks the first frame after a cooldown began, so the buttons
  // are switched once; later key changes arrive through OnItemChange.
  if (objFree->activeSelf()) Refresh();
  txtTimeSchedule->Set(store_kit::Fill(store_kit::Upper(engine(), "Chest.GetForFree"), " " + cooldown->GetTimer()));
}

void TabChest::OnOpenFree() {
  CountdownSchedule* cooldown = Cooldown();
  // Checked at the tap as well, because the button's look is only as fresh as the last Update.
  if (!cooldown || cooldown->IsCounDown()) return;
  store_kit::Sound(MenuSoundIndex::CLICK);
  // The guided first opening is a gift: no video, and the free opening stays ready.
  if (IsTutorial()) {
    tutorialChestCommon->OnNextTutorial.Emit();
    OnOpenReward(ChestDraw::Common);
    Refresh();
    return;
  }
  video_.Video(kind_->location, [this](bool rewarded) {
    // A video that was not rewarded leaves the cooldown untouched, so the free opening stays
    // available.
    if (!rewarded) return;
    OnOpenReward(kind_->epic ? ChestDraw::Epic : ChestDraw::Common);
    // Looked up again because the answer may come long after the tap, when the earlier pointer may
    // no longer hold.
    if (CountdownSchedule* timer = Cooldown()) timer->OnResetTimer();
    Refresh();
  });
}

void TabChest::OnOpenKey() {
  DataManager* data = store_kit::Data();
  if (!data) return;
  if (Keys() <= 0) {
    store_kit::Sound(MenuSoundIndex::CLICK);
    // Without a key the tap leads to the packs panel, which is also how BtnKeyShop takes the
    // player to the key offers.
    return popup_->GoToPanel(PopupIapParams::PACKS);
  }
  if (kind_->epic)
    data->SpendEpicKey(1, kind_->location);
  else
    data->SpendCommonKey(1, kind_->location);
  OnOpenReward(kind_->epic ? ChestDraw::Epic : ChestDraw::Common);
}

void TabChest::OnOpenGem(int count) {
  DataManager* data = store_kit::Data();
  if (!data) return;
  // A count of 10 on the common chest falls back to a single opening at 100 gems.
  const bool ten = count == 10 && kind_->epic;
  const int price = ten ? kind_->tenPrice : kind_->gemPrice;
  if (data->diamond() < price) {
    store_kit::Sound(MenuSoundIndex::CLICK);
    return popup_->GoToPanel(PopupIapParams::GEMS);
  }
  // The ten-fold opening is booked under its own location, so its spending can be told apart from
  // single ones.
  const std::string location = ten ? "TabChestEpicx10" : kind_->location;
  data->SpendDiamond(price, location);
  OnOpenReward(ten ? ChestDraw::EpicTen : kind_->epic ? ChestDraw::Epic : ChestDraw::Common);
  if (AnalyticsManager* analytics = AnalyticsManager::instance())
    analytics->spend_virtual_currency(kind_->epic ? "epic_key" : "common_key", ten ? 10 : 1, location);
}

// Neither checks nor takes a price: callers have spent the key or gems, or had the video rewarded,
// before they come here. It expects the player's data to be loaded.
void TabChest::OnOpenReward(ChestDraw draw) {
  DataManager* data = store_kit::Data();
  using M = ConfigDailyMissionRecord::TypeMission;
  if (kind_->epic) {
    data->UpdateDailyMission(static_cast<int>(M::CHEST_EPIC), 1);
    data->AddAchievementProgress("USING_EPIC_CHEST", draw == ChestDraw::EpicTen ? 10 : 1);
  } else {
    data->UpdateDailyMission(static_cast<int>(M::CHEST_COMMON), 1);
  }
  Play(ChestPose::Open);
  store_kit::Sound(MenuSoundIndex::OPEN_CARD);
  OpenChestCards(engine(), draw);
}

// The chest is a body, a lid and a glow behind it; its poses are tweens of the three.
void TabChest::Play(ChestPose pose) {
  // Old tweens are stopped and the body and lid put back before a new pose starts, so a pose
  // interrupted halfway leaves no offset for the next one to build on.
  for (auto& tween : tweens_) tween.Kill();
  tweens_.clear();
  auto& tweens = engine::Tweens::In(engine());
  chest->scale = {1, 1};
  auto* lidRect = lid->Get<engine::RectTransform>();
  lidRect->anchoredPosition = lidRest_;
  lid->rotation = 0;
  const CountdownSchedule* cooldown = Cooldown();
  // Worked out afresh on each call, so the pose after an opening reflects the key just spent or
  // the cooldown just started.
  const ChestPose idle = ChestIdlePose(cooldown && cooldown->IsCounDown(), Keys());
  glow->SetActive(idle == ChestPose::Idle);
  if (pose == ChestPose::Appear) {
    chest->scale = {0.2f, 0.2f};
    tweens_.push_back(
        tweens.Scale(*chest, {1, 1}, 0.45f).SetEase(engine::Ease::OutBack).OnComplete([this, idle] { Play(idle); }));
  } else if (pose == ChestPose::Open) {
    // The glow shows during an opening even if the chest is about to be empty; the next Play hides
    // it again when nothing is left to open.
    glow->SetActive(true);
    tweens_.push_back(tweens
                          .To(*this, lidRest_, lidRest_ + engine::Vec2{26, -70}, 0.35f,
                              [lidRect](engine::Vec2 at) { lidRect->anchoredPosition = at; })
                          .SetEase(engine::Ease::OutQuad));
    tweens_.push_back(tweens.Rotate(*lid, 28, 0.35f).SetEase(engine::Ease::OutQuad));
    // The punch lasts 0.5 s against the lid's 0.35 s, so the lid has finished moving when this
    // callback resets everything through Appear.
    tweens_.push_back(tweens.Punch(*chest, {0.18f, -0.12f}, 0.5f).OnComplete([this] { Play(ChestPose::Appear); }));
  } else {
    // A chest with something to open breathes twice as fast, 0.6 s a stroke against 1.2 s, and its
    // glow turns as well. The tempo follows the freshly computed idle pose, not the one passed in.
    tweens_.push_back(tweens.Scale(*chest, {1.04f, 0.97f}, idle == ChestPose::Idle ? 0.6f : 1.2f)
                          .SetEase(engine::Ease::InOutSine)
                          .SetLoops(-1, engine::LoopType::Yoyo));
    if (idle == ChestPose::Idle) tweens_.push_back(tweens.Rotate(*glow, -360, 8).SetLoops(-1));
  }
}

}  // namespace skyrend
