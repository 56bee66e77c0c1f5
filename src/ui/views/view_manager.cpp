/*
 * Switches between full-screen views that are pooled by template name, keeps the history for
 * stepping back, and also owns the fight's result popups and the Back key. A switch goes through
 * _SwitchView, which records the target and updates the stack; WalkOutRoutine then retires the
 * current view, LoadNextView spawns and sets up the next, and WalkInRoutine makes it current and
 * calls the waiting action. These steps share currentViewIndex, paramSwitchView and switchAction,
 * so a new switch first stops the routines of the old one.
 */
#include "ui/views/view_manager.h"

#include <array>
#include <utility>

#include "core/match/game_manager.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/overlays.h"
#include "ui/pool/load_ui_view.h"
#include "ui/views/ui_root.h"

namespace skyrend {
namespace {

struct ViewName {
  ViewIndex id;
  const char* name;
  bool hasTemplate;
};

// In the order the pool looks names up: "ShopView" must come before "IAPShopView", which contains it.
constexpr std::array kViews{
    ViewName{ViewIndex::EmptyView, "EmptyView", true},
    ViewName{ViewIndex::MenuView, "MenuView", true},
    ViewName{ViewIndex::ArcadeView, "ArcadeView", true},
    ViewName{ViewIndex::VersusView, "VersusView", true},
    ViewName{ViewIndex::PrepareFightView, "PrepareFightView", true},
    ViewName{ViewIndex::UnlockFighterView, "UnlockFighterView", true},
    ViewName{ViewIndex::SettingView, "SettingView", true},
    ViewName{ViewIndex::CreditView, "CreditView", true},
    ViewName{ViewIndex::PauseView, "PauseView", true},
    ViewName{ViewIndex::HelpView, "HelpView", true},
    ViewName{ViewIndex::SelectModeView, "SelectModeView", true},
    ViewName{ViewIndex::ShopView, "ShopView", true},
    ViewName{ViewIndex::RewardView, "RewardView", true},
    ViewName{ViewIndex::IAPShopView, "IAPShopView", true},
    ViewName{ViewIndex::TutorialView, "TutorialView", true},
    ViewName{ViewIndex::CasinoView, "CasinoView", true},
    ViewName{ViewIndex::SelectLevelView, "SelectLevelView", true},
    ViewName{ViewIndex::StoryModeView, "StoryModeView", true},
    ViewName{ViewIndex::SelectMapView, "SelectMapView", true},
    ViewName{ViewIndex::TournamentView, "TournamentView", true},
    ViewName{ViewIndex::ArenaView, "ArenaView", true},
    ViewName{ViewIndex::BattlePassView, "BattlePassView", true},
    ViewName{ViewIndex::PvpView, "PvpView", true},
    ViewName{ViewIndex::BattleView, "BattleView", true},
};

const ViewName* Find(ViewIndex id) {
  for (const ViewName& view : kViews)
    if (view.id == id) return &view;
  return nullptr;
}

}  // namespace

// Null both for an id absent from the table and for one marked as having no template; LoadNextView
// treats the two alike.
const char* ViewTemplateName(ViewIndex id) {
  const ViewName* view = Find(id);
  return view && view->hasTemplate ? view->name : nullptr;
}

const char* ViewIndexName(ViewIndex id) {
  const ViewName* view = Find(id);
  return view ? view->name : "None";
}

ViewIndex ViewIndexOf(const std::string& templateName) {
  for (const ViewName& view : kViews)
    if (view.hasTemplate && templateName == view.name) return view.id;
  return ViewIndex::None;
}

ViewManager& ViewManager::I() { return UIRoot::Of(engine::Engine::Current()).views(); }

void ViewManager::Awake() {
  view_Pool = &node().Add<UIPooling>();
  view_Pool->strRoot = kTemplateRoot;
  view_Pool->tfParent = &node();
  for (const ViewName& view : kViews)
    if (view.hasTemplate) view_Pool->uIPoolObjects.push_back({view.name, false, {}});
  engine::Node& medal = node().CreateChild("tfMedal");
  medal.Add<engine::RectTransform>().Pin({0, 0}, {1, 1});
  tfMedal = &medal;
}

// A start screen set before the manager runs is shown once it does.
void ViewManager::Start() {
  // Without the switched_ test, a SwitchView call made before Start would be carried out a second
  // time here, since it too sets currentViewIndex.
  if (currentViewIndex != ViewIndex::None && !switched_) SwitchView(currentViewIndex);
}

engine::Connection ViewManager::Follow(GameManager& match, std::function<void()> afterSwitch) {
  // The same afterSwitch goes along with each switch the match requests, and is called when that
  // switch ends.
  return match.OnSwitchView.Connect([afterSwitch](ViewIndex id, std::shared_ptr<ViewParams> params) {
    SwitchView(id, std::move(params), afterSwitch);
  });
}

void ViewManager::ShowPopupDailyGift(std::function<void()> claimCallback, std::function<void(bool)> onClose) {
  engine::Node* popup = engine::Instantiate("ui/Popup/PopupDailyGift", node());
  if (auto* gift = popup ? popup->Get<DailyGiftPopup>() : nullptr)
    gift->Show(std::move(claimCallback), std::move(onClose));
}

void ViewManager::SwitchView(ViewIndex viewID, std::shared_ptr<ViewParams> viewParams, std::function<void()> action) {
  I()._SwitchView(viewID, std::move(viewParams), std::move(action));
}

void ViewManager::SwitchPrevious(std::shared_ptr<ViewParams> viewParams, std::function<void()> action) {
  ViewManager& self = I();
  if (self.stackView.empty()) return;  // nothing to go back to
  // The entry is not popped here: _SwitchView sees that the target equals the top of the stack and
  // removes it.
  SwitchView(self.stackView.back(), std::move(viewParams), std::move(action));
}

// The blank screen stays under the current one, so a later step back still finds the fight behind the menus.
void ViewManager::SwitchPrevious(ViewIndex viewDefault) {
  ViewManager& self = I();
  if (self.stackView.empty()) return;
  ViewIndex top = self.stackView.back();
  SwitchView(top == ViewIndex::EmptyView ? viewDefault : top);
}

void ViewManager::BackEmptyWithView(ViewIndex viewID, std::shared_ptr<ViewParams> viewParams,
                                    std::function<void()> action) {
  // Only the older history goes. If a screen is showing, _SwitchView pushes it next, so the stack
  // then holds that one entry, which ReturnToLeftScreen can fall back on.
  I().stackView.clear();
  SwitchView(viewID, std::move(viewParams), std::move(action));
}

void ViewManager::RefreshView() {
  if (View* view = CurrentView()) view->Refresh();
}

std::string ViewManager::CurrentTemplateName() const {
  const char* name = currentView ? ViewTemplateName(currentView->viewID) : nullptr;
  return name ? name : "";
}

void ViewManager::StopSwitching() {
  StopRoutine(walkOut_);
  StopRoutine(walkIn_);
  walkOut_ = walkIn_ = {};
}

void ViewManager::_SwitchView(ViewIndex viewID, std::shared_ptr<ViewParams> viewParams, std::function<void()> action) {
  // Must come before the fields below change, because a routine still running would go on with the
  // new target halfway through its own steps.
  StopSwitching();
  switched_ = true;
  currentViewIndex = viewID;
  paramSwitchView = std::move(viewParams);
  // A switch that cuts another short still owes that one's caller its call: a loading screen may be waiting on it.
  if (auto unfinished = std::exchange(switchAction, nullptr); unfinished && action)
    switchAction = [unfinished = std::move(unfinished), action = std::move(action)] {
      unfinished();
      action();
    };
  else
    switchAction = unfinished ? std::move(unfinished) : std::move(action);
  // Going to the screen on top of the stack counts as a step back. From MenuView to ShopView
  // pushes MenuView; going to MenuView again finds it on top and pops it, so the two do not pile
  // up.
  if (!stackView.empty() && stackView.back() == viewID)
    stackView.pop_back();
  else if (currentView)
    stackView.push_back(currentView->viewID);
  // No current view means the first switch, or one that cut in after the old screen was already
  // despawned; either way nothing is left to walk out.
  if (!currentView)
    LoadNextView();
  else
    walkOut_ = StartRoutine(WalkOutRoutine());
}

namespace {

// A wait of nothing still gives the screen one frame, as every hook expects.
engine::Routine Wait(float seconds) {
  if (seconds > 0)
    co_await engine::Seconds(seconds);
  else
    co_await engine::NextFrame{};
}

}  // namespace

engine::Routine ViewManager::WalkOutRoutine() {
  View* leaving = currentView.get();
  leaving->PreWalkOut();
  auto wait = Wait(leaving->WalkOut());
  co_await wait;
  // The reference is read again after each wait, as the screen may have gone in the meantime.
  if (View* view = currentView.get()) view->WalkedOut();
  co_await engine::NextFrame{};
  if (View* view = currentView.get()) view->SwitchingView();
  co_await engine::NextFrame{};
  // The node returns to the pool before the reference is dropped, and the next screen loads a
  // frame later, so the two are not handled in the same frame.
  if (View* view = currentView.get()) view_Pool->Despawn(view->node());
  currentView.reset();
  co_await engine::NextFrame{};
  LoadNextView();
  co_await engine::NextFrame{};
}

void ViewManager::Park(View& view, engine::Vec2 at) {
  engine::Node& screen = view.node();
  // A spawned screen may hang under another parent or keep an earlier scale, so both are set
  // before it is placed.
  if (screen.parent() != &node()) screen.SetParent(node());
  screen.scale = {1, 1};
  if (auto* rect = screen.Get<engine::RectTransform>())
    rect->anchoredPosition = at;
  else
    screen.position = at;
}

void ViewManager::LoadNextView() {
  // A view is still waiting here if its switch was stopped before the walk-in took it over; it
  // goes back to the pool so that it does not linger off-screen.
  if (View* waiting = nextView.get()) view_Pool->Despawn(waiting->node());
  nextView.reset();
  const char* name = ViewTemplateName(currentViewIndex);
  engine::Node* screen = name ? view_Pool->Spawn(name) : nullptr;
  View* view = screen ? screen->Get<View>() : nullptr;
  if (!view) {
    engine::LogError("[ViewManager] Not found {}", ViewIndexName(currentViewIndex));
    if (screen) screen->SetActive(false);
    // On this path switchAction stays set, and the walk-in of the returning screen calls it.
    if (ReturnToLeftScreen()) return;
    UIRoot::Of(engine()).fade().ReleaseIfStranded();
    // What waits for the switch (a loading screen to lift) still hears that it ended, so nothing stays stuck.
    if (auto action = std::exchange(switchAction, nullptr)) action();
    return;
  }
  nextView = view;
  Park(*view, standByPos);
  // Setup runs while the view is parked at standByPos, so its changes are made before the screen
  // moves into place.
  view->Setup(paramSwitchView.get());
  walkIn_ = StartRoutine(WalkInRoutine());
}

// A screen that this build lacks must not leave the player on an empty canvas: the screen just left comes back,
// and what waited for the switch hears of it once that one has walked in.
bool ViewManager::ReturnToLeftScreen() {
  if (stackView.empty()) return false;
  const ViewIndex left = stackView.back();
  const char* name = ViewTemplateName(left);
  // Checked before anything is popped, so a refusal leaves the stack as it was. Refusing the index
  // that has just failed keeps LoadNextView from trying the same screen again, and each successful
  // return removes an entry, so the calls between the two come to an end.
  if (left == currentViewIndex || !name || !engine::Templates::Has(std::string(kTemplateRoot) + "/" + name))
    return false;
  stackView.pop_back();
  currentViewIndex = left;
  LoadNextView();
  return true;
}

engine::Routine ViewManager::WalkInRoutine() {
  currentView = nextView;
  nextView.reset();
  View* arriving = currentView.get();
  // The stack and CurrentTemplateName read the id from the view itself, so it has to be set before
  // another switch can push this screen.
  arriving->viewID = currentViewIndex;
  arriving->PreWalkIn();
  // PreWalkIn has already run at the parked position; only now does the screen move into view.
  Park(*arriving, originPos);
  auto wait = Wait(arriving->WalkIn());
  co_await wait;
  if (View* view = currentView.get()) view->WalkedIn();
  // The action is taken out before it is called. One that starts another switch would otherwise be
  // found still owed by _SwitchView and be called twice.
  if (auto action = std::exchange(switchAction, nullptr)) action();
  UIRoot::Of(engine()).fade().ReleaseIfStranded();
}

engine::Node* ViewManager::ShowPopup(engine::Ref<engine::Node>& cached, const char* name) {
  // The popup is built on first use and kept in the caller's reference; later calls show the same
  // node again as the last child.
  if (!cached) cached = engine::Instantiate(name, node());
  if (cached) {
    cached->SetActive(true);
    cached->SetAsLastSibling();
    if (auto* popup = cached->Get<ShownPopup>()) popup->Show();
  }
  return cached.get();
}

void ViewManager::OnResetPopup() {
  // Clearing the references as well makes the next ShowPopup build a fresh popup instead of
  // reusing a destroyed one.
  for (auto* popup : {&_PopupWin, &_PopupLose, &_PopupRevive, &_modeWin}) {
    if (*popup) (*popup)->Destroy();
    popup->reset();
  }
}

std::vector<std::string> ViewManager::ShownPopups() const {
  std::vector<std::string> shown;
  const std::pair<const engine::Ref<engine::Node>*, const char*> popups[] = {
      {&_PopupWin, "PopupWin"}, {&_PopupLose, "PopupLose"}, {&_PopupRevive, "PopupRevive"}};
  for (auto [popup, name] : popups)
    if (*popup && (*popup)->activeSelf()) shown.emplace_back(name);
  // This popup's template is chosen by the caller, so it is reported under its node's own name
  // rather than a fixed one.
  if (_modeWin && _modeWin->activeSelf()) shown.emplace_back(_modeWin->name());
  return shown;
}

engine::Node* ViewManager::ShowModeWin(const std::string& name) {
  // Unlike ShowPopup, nothing is reused: the name can differ from call to call, so the earlier
  // popup is destroyed first.
  if (_modeWin) _modeWin->Destroy();
  _modeWin = engine::Instantiate(name, node());
  if (auto* popup = _modeWin ? _modeWin->Get<ShownPopup>() : nullptr) popup->Show();
  return _modeWin.get();
}

void ViewManager::Update() {
  engine::Input& input = engine().input();
  if (!input.WasBackPressed()) return;
  // Consumed before it is known whether anything reacts, so a press that OnBackKey ignores is not
  // picked up again later.
  input.ConsumeBack();
  OnBackKey();
}

// The device's Back key: the open dialog closes first (unless it asks to be spared), then the screen goes back.
void ViewManager::OnBackKey() {
  // The tests run in order of precedence, and the first that applies uses up the press. A pending
  // purchase swallows it, then a true answer from IsCloseToolTip ends it.
  if (DialogManager::isShowLoadingIAP) return;
  DialogManager& dialogs = DialogManager::I();
  if (dialogs.IsCloseToolTip()) return;
  if (BaseDialog* dialog = DialogManager::CurrentDialog(); dialog && dialog->isShow) {
    // A shown dialog with isSkipDevice stays open but still keeps the press from the screen
    // beneath it.
    if (!dialog->isSkipDevice) DialogManager::Hide();
    return;
  }
  if (View* view = currentView.get()) view->OnBack();
}

}  // namespace skyrend
