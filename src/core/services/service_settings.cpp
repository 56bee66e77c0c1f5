/*
 * Turns settings.json into three addresses without throwing on bad JSON, leaving an address empty
 * when its entry is absent or not a string.
 */
#include "core/services/service_settings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace skyrend {

ServiceSettings ServiceSettings::Load(const std::string& dataDir) {
  ServiceSettings settings;
  std::ifstream file(dataDir + "/settings.json");
  if (!file) return settings;
  // With exceptions off, malformed text gives a discarded value, which fails the object test
  // below.
  auto json = nlohmann::json::parse(file, nullptr, false);
  if (!json.is_object()) {
    engine::LogWarning("settings.json is not a JSON object; the outside services stay off");
    return settings;
  }
  // The contains test comes first because operator[] would insert a null for an absent key.
  auto text = [&](const char* key) {
    return json.contains(key) && json[key].is_string() ? json[key].get<std::string>() : "";
  };
  settings.remoteConfigUrl = text("remoteConfigUrl");
  settings.countryLookupUrl = text("countryLookupUrl");
  settings.socialPageUrl = text("socialPageUrl");
  return settings;
}

}  // namespace skyrend
