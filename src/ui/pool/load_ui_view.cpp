/*
 * Runs the overlay that covers a screen change, with one tween driving its opacity both ways. The
 * two flags tell which fade is under way, and the node's active state tells whether the overlay is
 * up at all.
 */
#include "ui/pool/load_ui_view.h"

#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "ui/views/ui_root.h"

namespace skyrend {

LoadUIView& LoadUIView::I() { return UIRoot::Of(engine::Engine::Current()).fade(); }

void LoadUIView::Awake() {
  if (!canv) canv = node().Get<engine::CanvasGroup>();
  if (!canv) canv = &node().Add<engine::CanvasGroup>();
}

bool LoadUIView::isShown() const { return node().activeSelf(); }

engine::Tween LoadUIView::Fade(float alpha) {
  fade_.Kill();  // a fade that overlaps another takes over from where the other stopped
  engine::CanvasGroup* group = canv;
  // Starts from the present alpha and always takes the full time: a fade-out begun at 0.4 goes
  // from 0.4 to 0 in 0.3 seconds.
  return fade_ = engine::Tweens::In(engine()).To(*this, group->alpha, alpha, kFadeSeconds,
                                                 [group](float a) { group->alpha = a; });
}

void LoadUIView::StartoadView(std::function<void()> callback) {
  node().SetActive(true);
  node().SetAsLastSibling();
  fadingOut_ = false;
  fadingIn_ = true;
  Fade(1).OnComplete([this, callback = std::move(callback)] {
    fadingIn_ = false;
    if (callback) callback();
  });
}

void LoadUIView::EndLoadView(std::function<void()> callback) {
  fadingIn_ = false;
  fadingOut_ = true;
  Fade(0).OnComplete([this, callback = std::move(callback)] {
    fadingOut_ = false;
    if (callback) callback();
    // Put away only after the fade, so isShown stays true until the callback has run.
    node().SetActive(false);
  });
}

}  // namespace skyrend

namespace skyrend {

void LoadUIView::ReleaseIfStranded() {
  // Active with neither flag set means a fade-in has finished and no fade-out has followed.
  if (isShown() && !fadingIn_ && !fadingOut_) EndLoadView();
}

}  // namespace skyrend
