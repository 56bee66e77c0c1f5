#pragma once
#include "engine/time/clock.h"

namespace engine {

/// The machine's own clock: local time as the player's desktop shows it, and a steady clock for the frame loop.
class SystemClock final : public ClockPort {
 public:
  Ticks LocalNow() override;
  double SteadySeconds() override;
};

}  // namespace engine
