#pragma once
#include <string>

namespace skyrend {

/// The addresses of the outside services, from settings.json in the data folder. All are empty by default, and then
/// the game touches no network.
struct ServiceSettings {
  std::string remoteConfigUrl;
  std::string countryLookupUrl;
  std::string socialPageUrl;
  /// Reads the file; a missing or broken one gives the defaults (and a broken one is logged).
  static ServiceSettings Load(const std::string& dataDir);
};

}  // namespace skyrend
