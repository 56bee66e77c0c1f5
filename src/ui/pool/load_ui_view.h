#pragma once
#include <functional>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/component.h"
#include "engine/tween/tweens.h"

namespace skyrend {

/// The full-screen fade around a screen change: it fades in, the switch happens under it, and the new screen fades
/// it out again. While it is up it takes every touch, so nothing can be pressed half-way through a change.
class LoadUIView final : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.3f;

  engine::CanvasGroup* canv = nullptr;

  /// The run's overlay, made on first use above every screen and dialog.
  static LoadUIView& I();

  /// Shows the overlay and fades it in from where it is; `callback` runs once it is opaque.
  void StartoadView(std::function<void()> callback = nullptr);
  /// Fades it out; `callback` runs once it is clear, and then the overlay is put away.
  void EndLoadView(std::function<void()> callback = nullptr);
  /// Up, or fading.
  bool isShown() const;
  bool isFadingIn() const { return fadingIn_; }
  bool isFadingOut() const { return fadingOut_; }
  /// Fades out an overlay that stands opaque with nobody left to take it away (a screen that failed to come, or
  /// forgot to), so that it never keeps the player from the screen under it.
  void ReleaseIfStranded();

 protected:
  void Awake() override;

 private:
  engine::Tween Fade(float alpha);
  engine::Tween fade_;
  bool fadingIn_ = false;
  bool fadingOut_ = false;
};

}  // namespace skyrend
