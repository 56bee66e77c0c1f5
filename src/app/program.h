#pragma once

namespace skyrend {

/// The whole life of the windowed game: reads the flags, takes the data folder, opens the window, sound and fonts,
/// runs the game until it is closed and takes it all down in order (the engine's end commits the save). A fault
/// before the game starts is one line on standard error and a non-zero status, with nothing on disk changed.
int RunProgram(int argc, const char* const* argv);

}  // namespace skyrend
