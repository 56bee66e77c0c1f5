/*
 * Scans the input at each step and logs the first pointer press and the first key press, keeping a
 * separate flag for each.
 */
#include "app/first_input_report.h"

#include "engine/core/log.h"
#include "platform/sdl/sdl_keys.h"

namespace skyrend {

void FirstInputReport::EarlyStep(engine::Engine& engine) {
  const engine::Input& input = engine.input();
  for (const auto& pointer : input.pointers()) {
    if (pointerSeen_ || !pointer.pressed) continue;
    pointerSeen_ = true;
    engine::LogInfo("First press: pointer {} at {:.0f}, {:.0f}", pointer.id, pointer.position.x, pointer.position.y);
  }
  // Starts at 1, so key value 0 is not asked about; keySeen_ ends the scan.
  for (int k = 1; k < static_cast<int>(engine::Key::Count) && !keySeen_; ++k) {
    auto key = static_cast<engine::Key>(k);
    if (!input.WasKeyPressed(key)) continue;
    keySeen_ = true;
    engine::LogInfo("First key: {}", engine::KeyName(key));
  }
}

}  // namespace skyrend
