#pragma once

namespace engine {
class Engine;
}

namespace skyrend {

/// Registers the game's scenes and systems on an engine and loads the boot scene. The window build and playtest both
/// start the game through this one door.
void InstallGame(engine::Engine& engine);

}  // namespace skyrend
