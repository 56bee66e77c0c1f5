#include "platform/launch/logging.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <filesystem>

#include "engine/core/log.h"

namespace engine {
namespace {

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return spdlog::level::debug;
    case LogLevel::Info:
      return spdlog::level::info;
    case LogLevel::Warning:
      return spdlog::level::warn;
    case LogLevel::Error:
      break;
  }
  return spdlog::level::err;
}

}  // namespace

void InstallLogger(bool verbose) {
  spdlog::drop("skyrend");  // a test may install it more than once
  auto logger = spdlog::stderr_logger_mt("skyrend");
  logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
  logger->set_level(verbose ? spdlog::level::debug : spdlog::level::info);
  logger->flush_on(spdlog::level::info);  // a watcher (or CI) reads the log while the game runs
  Log::SetSink([logger](LogLevel level, const std::string& line) { logger->log(ToSpd(level), line); });
}

std::string ExecutableFolder() {
  std::error_code failed;
  auto self = std::filesystem::read_symlink("/proc/self/exe", failed);
  return failed ? std::string(".") : self.parent_path().string();
}

}  // namespace engine
