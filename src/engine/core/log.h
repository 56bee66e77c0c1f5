#pragma once
#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// Where log lines go. The platform points it at its logger; without one, lines go to standard error.
/// Error lines are also kept, so that tests and tools can ask what went wrong.
class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;
  static void SetSink(Sink sink);
  static void Write(LogLevel level, const std::string& line);
  static const std::vector<std::string>& Errors();
  static void ClearErrors();
};

template <class... A>
void LogDebug(fmt::format_string<A...> format, A&&... args) {
  Log::Write(LogLevel::Debug, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void LogInfo(fmt::format_string<A...> format, A&&... args) {
  Log::Write(LogLevel::Info, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void LogWarning(fmt::format_string<A...> format, A&&... args) {
  Log::Write(LogLevel::Warning, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void LogError(fmt::format_string<A...> format, A&&... args) {
  Log::Write(LogLevel::Error, fmt::format(format, std::forward<A>(args)...));
}

}  // namespace engine
