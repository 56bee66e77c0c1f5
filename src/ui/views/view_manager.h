#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/match/view_index.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "ui/pool/ui_pooling.h"
#include "ui/views/view.h"

namespace skyrend {

class GameManager;

/// The template name of a screen number ("MenuView"); null for the numbers that have no screen of their own.
const char* ViewTemplateName(ViewIndex id);
/// The enumeration name of any screen number, for logs and tools.
const char* ViewIndexName(ViewIndex id);
/// The screen number of a template name; None when there is none.
ViewIndex ViewIndexOf(const std::string& templateName);

/// Shows one full-screen screen at a time: walks the current one out, puts it back in the pool, sets the next one up
/// while it is parked off-screen, walks it in and keeps a back stack of screen numbers. A switch issued during
/// another cancels the unfinished one at the step it reached. It also holds the battle's result popups.
class ViewManager final : public engine::Component {
 public:
  static constexpr const char* kTemplateRoot = "ui/View";

  ViewIndex currentViewIndex = ViewIndex::None;
  engine::Vec2 standByPos{-1000000, 0};
  engine::Vec2 originPos{0, 0};
  /// Where the daily tasks' medal lands; the task panel moves it onto its own medal icon.
  engine::Ref<engine::Node> tfMedal;
  std::function<void()> switchAction;
  engine::Ref<View> currentView;
  engine::Ref<View> nextView;
  std::shared_ptr<ViewParams> paramSwitchView;
  /// The back stack; its last element is the top. Kept for the whole run, like the manager.
  std::vector<ViewIndex> stackView;

  /// The run's one manager, made on first use.
  static ViewManager& I();
  UIPooling& pool() { return *view_Pool; }

  static void SwitchView(ViewIndex viewID, std::shared_ptr<ViewParams> viewParams = nullptr,
                         std::function<void()> action = nullptr);
  static void SwitchView(ViewIndex viewID, std::function<void()> action) { SwitchView(viewID, nullptr, action); }
  /// Switches to the blank screen.
  static void SwitchView(std::function<void()> action) { SwitchView(ViewIndex::EmptyView, nullptr, action); }
  static void SwitchPrevious(std::shared_ptr<ViewParams> viewParams, std::function<void()> action);
  /// As above, except that a blank screen on top leads to `viewDefault` instead (and stays on the stack).
  static void SwitchPrevious(ViewIndex viewDefault);
  static void BackEmptyWithView(ViewIndex viewID, std::shared_ptr<ViewParams> viewParams = nullptr,
                                std::function<void()> action = nullptr);
  static void RefreshView();
  static View* CurrentView() { return I().currentView.get(); }
  /// The template name of the shown screen; empty during a switch.
  std::string CurrentTemplateName() const;

  /// The battle's result popups: made on first use under the manager and kept until `OnResetPopup`.
  engine::Node* ShowWin() { return ShowPopup(_PopupWin, "ui/Popup/PopupWin"); }
  engine::Node* ShowLose() { return ShowPopup(_PopupLose, "ui/Popup/PopupLose"); }
  engine::Node* ShowRevive() { return ShowPopup(_PopupRevive, "ui/Popup/PopupRevive"); }
  void OnResetPopup();
  /// The win screens of PvP and boss mode: made afresh for each win, over everything else.
  engine::Node* ShowModeWin(const std::string& name);
  /// A new daily gift popup under the manager for each call.
  void ShowPopupDailyGift(std::function<void()> claimCallback, std::function<void(bool)> onClose);
  /// Follows the match set-up's requests for a screen (a finished battle's, the menu's first); `afterSwitch` runs
  /// once each requested screen has walked in. The caller holds the connection.
  static engine::Connection Follow(GameManager& match, std::function<void()> afterSwitch);
  /// The result popups now up, by template name.
  std::vector<std::string> ShownPopups() const;
  void UnloadResources(int) {}

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void _SwitchView(ViewIndex viewID, std::shared_ptr<ViewParams> viewParams, std::function<void()> action);
  void StopSwitching();
  engine::Routine WalkOutRoutine();
  engine::Routine WalkInRoutine();
  void LoadNextView();
  bool ReturnToLeftScreen();
  void Park(View& view, engine::Vec2 at);
  engine::Node* ShowPopup(engine::Ref<engine::Node>& cached, const char* name);
  void OnBackKey();

  engine::Ref<UIPooling> view_Pool;
  engine::RoutineId walkOut_{}, walkIn_{};
  bool switched_ = false;
  engine::Ref<engine::Node> _PopupWin, _PopupLose, _PopupRevive, _modeWin;
};

}  // namespace skyrend
