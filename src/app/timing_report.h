#pragma once
#include <chrono>

#include "engine/core/ref.h"
#include "engine/engine.h"

namespace skyrend {

class UIRoot;

/// With --verbose, says in the log when the first frame of a scene is drawn, when the main menu first stands on
/// screen, when a loading screen or a screen change's fade comes and goes, and which steps took longer than 16 ms,
/// so that start-up and hitches can be read off the log's timestamps.
class TimingReport final : public engine::System {
 public:
  /// A step that takes longer leaves no time to draw its frame before the display wants the next one.
  static constexpr std::chrono::milliseconds kSlowStep{16};

  void EarlyStep(engine::Engine& engine) override;
  void LateStep(engine::Engine& engine) override;
  void Draw(engine::Engine& engine, engine::DrawList& list) override;

 private:
  using Clock = std::chrono::steady_clock;
  bool Loading(engine::Engine& engine);
  // A step runs from its first system's EarlyStep to the next step's, or to the drawing that follows it.
  void EndStep(Clock::time_point end);

  engine::Ref<UIRoot> root_;
  Clock::time_point stepStart_{};
  bool stepOpen_ = false;
  bool stepLoading_ = false;
  bool drawn_ = false;
  bool menuShown_ = false;
  bool loading_ = false;
};

}  // namespace skyrend
