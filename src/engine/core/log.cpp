/*
 * Passes each log line to the sink, or to standard error without one, and keeps error lines for
 * later reading.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {
namespace {

Log::Sink& CurrentSink() {
  // Made on first use, so logging works even while other globals are being constructed.
  static Log::Sink sink;
  return sink;
}

std::vector<std::string>& ErrorLines() {
  static std::vector<std::string> lines;
  return lines;
}

}  // namespace

void Log::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

void Log::Write(LogLevel level, const std::string& line) {
  // The first 1000 errors are kept, which bounds the memory.
  if (level == LogLevel::Error && ErrorLines().size() < 1000) ErrorLines().push_back(line);
  if (auto& sink = CurrentSink()) {
    sink(level, line);
  } else if (level != LogLevel::Debug) {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

const std::vector<std::string>& Log::Errors() { return ErrorLines(); }
void Log::ClearErrors() { ErrorLines().clear(); }

}  // namespace engine
