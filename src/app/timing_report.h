#pragma once
#include "engine/core/ref.h"
#include "engine/engine.h"

namespace skyrend {

class UIRoot;

/// With --verbose, says in the log when the first frame of a scene is drawn, when the main menu first stands on screen
/// and when a loading screen or a screen change's fade comes and goes, so that start-up and slow frames (which the
/// frame loop reports) can be read off the log's timestamps.
class TimingReport final : public engine::System {
 public:
  void LateStep(engine::Engine& engine) override;
  void Draw(engine::Engine& engine, engine::DrawList& list) override;

 private:
  bool Loading(engine::Engine& engine);

  engine::Ref<UIRoot> root_;
  bool drawn_ = false;
  bool menuShown_ = false;
  bool loading_ = false;
};

}  // namespace skyrend
