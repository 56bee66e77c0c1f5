#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ladder/player_info.h"
#include "core/tables/resources.h"

namespace engine {
class WebPort;
}

namespace skyrend {

/// A country of the flag table; its picture is looked up on first use.
struct DataFlag {
  std::string countryCode, countryName;
};

/// Names and countries for the generated players, the flag of a country code, and the player's own country from an
/// IP look-up service (an address of the settings; empty means never asked).
class FlagManager {
 public:
  FlagManager(TextResources resources, engine::WebPort& web, std::string url);
  static FlagManager& I();

  void LoadFlagData();
  void LoadFakeUser();
  void Init() {
    LoadFlagData();
    LoadFakeUser();
  }
  /// count distinct random records of the name list.
  std::vector<std::shared_ptr<PlayerInfo>> GetFakeUser(int count) const;
  /// count distinct random records of the name list that are not among `taken`.
  std::vector<std::shared_ptr<PlayerInfo>> GetNewFakeUser(const std::vector<std::shared_ptr<PlayerInfo>>& taken,
                                                          int count) const;
  /// The picture name of a country's flag ("flags/fr"), or "" for a code the table does not hold.
  std::string GetCountryFlag(const std::string& countryCode) const;
  const std::map<std::string, DataFlag>& cachedFlags() const { return cachedFlags_; }
  const std::vector<std::shared_ptr<PlayerInfo>>& cachedFakeUsers() const { return cachedFakeUsers_; }

  /// Starts a look-up; `found` gets a lower-case two-letter code, and is never called for any other answer.
  void GetMyCountryFlag(std::function<void(const std::string&)> found);
  /// Polls the look-ups under way; called once a frame.
  void Step();
  static bool IsNetworkAvailable() { return true; }
  /// A look-up answer that names a country: a JSON object whose "country" is two letters.
  static std::string CountryOf(const std::string& answer);

 private:
  struct Lookup {
    int request;
    std::function<void(const std::string&)> found;
  };
  TextResources resources_;
  engine::WebPort& web_;
  std::string url_;
  std::map<std::string, DataFlag> cachedFlags_;
  std::vector<std::shared_ptr<PlayerInfo>> cachedFakeUsers_;
  std::vector<Lookup> lookups_;
};

}  // namespace skyrend
