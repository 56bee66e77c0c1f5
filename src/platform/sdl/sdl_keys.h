#pragma once
#include "engine/input/input.h"

namespace engine {

/// The engine's key for an SDL scancode: by position, so that the fight's WASD sits under the left hand on any
/// layout. Key::None for keys the game has no use for.
Key KeyForScancode(int scancode);

}  // namespace engine
