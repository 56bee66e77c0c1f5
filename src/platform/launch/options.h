#pragma once
#include <optional>
#include <string>

namespace engine {

/// What the player asked for on the command line.
struct LaunchOptions {
  std::string dataDir;  // empty: the default data folder
  int width = 1280;     // the window's first size, in screen points
  int height = 720;
  bool verbose = false;  // debug lines in the log
};

/// The end of reading the command line: either options to start with, or an exit code and what to print first
/// (the help or version text on standard output, a fault as one line on standard error).
struct LaunchDecision {
  std::optional<LaunchOptions> options;
  int exitCode = 0;
  std::string output;
  std::string error;
};

/// Reads the flags. Touches nothing: a bad flag must leave the machine as it was.
LaunchDecision ParseLaunchOptions(int argc, const char* const* argv, const std::string& version);

}  // namespace engine
