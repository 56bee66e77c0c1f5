#pragma once
#include <string>

namespace engine {

/// Points the engine's log at standard error through spdlog. Debug lines show only when `verbose`.
void InstallLogger(bool verbose);

/// The folder of the running executable, so that its assets are found from any working directory.
std::string ExecutableFolder();

}  // namespace engine
