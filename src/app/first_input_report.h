#pragma once
#include "engine/engine.h"

namespace skyrend {

/// Says in the log when the game first sees a press of the screen and of a key, so that someone watching from
/// outside (an automated run, a player's bug report) can tell the game is taking input.
class FirstInputReport final : public engine::System {
 public:
  void EarlyStep(engine::Engine& engine) override;

 private:
  bool pointerSeen_ = false;
  bool keySeen_ = false;
};

}  // namespace skyrend
