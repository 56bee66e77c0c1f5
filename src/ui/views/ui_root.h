#pragma once
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/engine.h"
#include "engine/scene/component.h"

namespace skyrend {

class DialogManager;
class LoadUIView;
class ViewManager;

/// The menus' canvas for the whole run: screens at the bottom, dialogs above them; the fade overlay sits above both,
/// with the loading screens. It lives in the scene that survives scene loads, so a dialog or a claim in flight
/// outlives the scene it was opened in.
class UIRoot final : public engine::Component {
 public:
  static constexpr int kSortingOrder = 10;

  /// The running engine's root, made on first use.
  static UIRoot& Of(engine::Engine& engine);

  ViewManager& views() { return *views_; }
  DialogManager& dialogs() { return *dialogs_; }
  LoadUIView& fade() { return *fade_; }
  /// The screen switcher's following of the match set-up's requests, held for the run.
  engine::Connection following;

 private:
  void Build();
  engine::Ref<ViewManager> views_;
  engine::Ref<DialogManager> dialogs_;
  engine::Ref<LoadUIView> fade_;
};

}  // namespace skyrend
