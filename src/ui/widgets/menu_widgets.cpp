/*
 * Drives three independent pieces of menu decoration: a list of panels of which one is active, a
 * looping shine, and an icon placed once from the canvas shape. The shine's loop is a routine that
 * lives from enable to disable and hands the motion itself to tweens. The panel number is
 * remembered even when the list has no panel for it, so the clip call checks the range again.
 */
#include "ui/widgets/menu_widgets.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/clip_animation.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace skyrend {

void UI2DManager::ShowUI(UI2D ui) {
  idUI = ui;
  for (size_t i = 0; i < UIList.size(); ++i)
    if (engine::Node* panel = UIList[i].get()) panel->SetActive(static_cast<int>(i) == static_cast<int>(ui));
}

void UI2DManager::PlayVS() {
  const auto index = static_cast<size_t>(idUI);
  engine::Node* panel = index < UIList.size() ? UIList[index].get() : nullptr;
  if (!panel) return;
  if (auto* clip = panel->GetInChildren<engine::ClipAnimation>()) clip->Play("VS");
}

void UIFlashFX::OnEnable() {
  if (!mFlashFX)
    if (engine::Node* shine = node().FindDeep("UIFlashFX")) {
      mFlashFX = shine->Get<engine::Image>();
      if (auto* rect = shine->Get<engine::RectTransform>()) mFXInitPos = rect->anchoredPosition;
    }
  if (mFlashFX) sweep_ = StartRoutine(Sweep());
}

void UIFlashFX::OnDisable() { StopRoutine(sweep_); }

engine::Routine UIFlashFX::Sweep() {
  // The random first wait keeps shines that were enabled together from sweeping in step.
  co_await engine::Seconds(engine().random().Value());
  auto& tweens = engine::Tweens::In(engine());
  while (mFlashFX) {
    engine::Image* shine = mFlashFX.get();
    auto* rect = shine->node().Get<engine::RectTransform>();
    // An Interval shorter than Duration starts a sweep while the last one still runs, so the old
    // tweens are ended before the values are reset.
    tweens.KillOf(*shine);
    shine->color.a = 0;
    // Two loops of half the Duration make one fade in and out: 0.3 s up to 0.8 and 0.3 s back to
    // 0, as long as the 0.6 s slide.
    tweens.To(*shine, 0.f, 0.8f, Duration * 0.5f, [shine](float a) { shine->color.a = a; })
        .SetLoops(2, engine::LoopType::Yoyo);
    if (rect) {
      tweens.KillOf(*rect);
      rect->anchoredPosition = mFXInitPos;
      // The slide ends at the mirror image of its start about the anchor, so a start at x -200
      // ends at x 200.
      tweens.To(*rect, mFXInitPos, mFXInitPos * -1.f, Duration,
                [rect](engine::Vec2 at) { rect->anchoredPosition = at; });
    }
    if (Interval > 0)
      co_await engine::Seconds(Interval);
    else
      co_await engine::NextFrame{};  // a sweep per frame at most, never a loop that does not yield
  }
}

// Works from the canvas size at start and leaves y alone: 1600 by 800 gives x 250, and 1000 by
// 1000 gives 125.
void MenuIcon::Start() {
  const engine::Vec2 size = engine::CanvasOf(engine()).size();
  if (auto* rect = node().Get<engine::RectTransform>())
    rect->anchoredPosition.x = XFor(size.x, size.y);
  else
    node().position.x = XFor(size.x, size.y);
}

}  // namespace skyrend
