#pragma once

namespace engine {

class Engine;
class SdlWindow;

/// Runs the game in its window until the player closes it, the game quits or the process is told to stop
/// (SIGTERM and SIGINT arrive as a quit). Real time is measured on a steady clock and handed to the engine, which
/// steps at its own 60 Hz; each frame is then drawn and shown in step with the display. While the window is in the
/// background nothing steps, and on return one step reports the whole absence. On the way out the engine's OnQuit
/// is raised once.
void RunFrameLoop(SdlWindow& window, Engine& engine);

}  // namespace engine
