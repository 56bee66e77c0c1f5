/*
 * Turns users, properties, events and attribution records into single JSON lines that Write
 * appends to a local file, or drops while collection is off or the path is empty.
 */
#include "core/services/analytics_service.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace skyrend {

LocalAnalytics::LocalAnalytics(std::string path, size_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {}

void LocalAnalytics::Write(const std::string& line) {
  if (!enabled_ || path_.empty()) return;
  std::error_code error;
  // file_size fails for a file that does not exist yet; the error then skips the rename, and the
  // append below creates the file.
  if (std::filesystem::file_size(path_, error) + line.size() > maxBytes_ && !error)
    std::filesystem::rename(path_, path_ + ".old", error);
  std::ofstream(path_, std::ios::app) << line << '\n';
}

void LocalAnalytics::SetUserId(const std::string& id) { Write(nlohmann::ordered_json{{"user", id}}.dump()); }

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  Write(nlohmann::ordered_json{{"property", name}, {"value", value}}.dump());
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  nlohmann::ordered_json line{{"event", name}};
  // Integers stay JSON numbers, and a later parameter with the same name overwrites the earlier
  // one.
  for (auto& p : parameters) std::visit([&](auto& v) { line["parameters"][p.name] = v; }, p.value);
  Write(line.dump());
}

void LocalAnalytics::TrackAttribution(const std::string& name, const std::map<std::string, std::string>& values) {
  Write(nlohmann::ordered_json{{"attribution", name}, {"values", values}}.dump());
}

}  // namespace skyrend
