#include "app/timing_report.h"

#include "core/scenes/loading_screens.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "ui/pool/load_ui_view.h"
#include "ui/views/ui_root.h"
#include "ui/views/view_manager.h"

namespace skyrend {

// The boot screen is the first loading screen. The menus' root is looked for without making one: at boot it does
// not exist yet.
bool TimingReport::Loading(engine::Engine& engine) {
  if (engine.activeScene() && engine.activeScene()->name() == "BootScene") return true;
  if (!root_) root_ = engine.FindObjectOfType<UIRoot>();
  if (root_ && root_->fade().isShown()) return true;
  if (!GlobalGUI::Exists()) return false;
  const GlobalGUI& gui = GlobalGUI::I();
  return (gui.loadMainMenu && gui.loadMainMenu->isShown()) || (gui.loadBattle && gui.loadBattle->isShown());
}

void TimingReport::EndStep(Clock::time_point end) {
  if (!stepOpen_) return;
  stepOpen_ = false;
  const std::chrono::duration<double, std::milli> took = end - stepStart_;
  if (took <= kSlowStep) return;
  const char* where = !drawn_ ? " before the first frame" : stepLoading_ ? " under a loading screen" : "";
  engine::LogDebug("Slow step: {:.1f} ms{}", took.count(), where);
}

void TimingReport::EarlyStep(engine::Engine&) {
  const Clock::time_point now = Clock::now();
  EndStep(now);
  stepStart_ = now;
  stepOpen_ = true;
  stepLoading_ = loading_;
}

void TimingReport::LateStep(engine::Engine& engine) {
  // A step that raises or drops a loading screen counts as under it.
  const bool loading = Loading(engine);
  if (loading != loading_) engine::LogDebug("Loading screen {}", loading ? "up" : "gone");
  loading_ = loading;
  stepLoading_ = stepLoading_ || loading;
  if (!menuShown_ && !loading && root_ && root_->views().CurrentTemplateName() == "MenuView") {
    menuShown_ = true;
    engine::LogDebug("Menu shown");
  }
}

// The first frame with a scene in it: until the boot scene is built there is nothing but black to draw.
void TimingReport::Draw(engine::Engine& engine, engine::DrawList&) {
  EndStep(Clock::now());
  if (drawn_ || !engine.activeScene()) return;
  drawn_ = true;
  engine::LogDebug("First frame drawn");
}

}  // namespace skyrend
