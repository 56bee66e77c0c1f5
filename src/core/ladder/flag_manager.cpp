/*
 * Loads the country table and the generated players' names from JSON text, hands out random picks
 * of those names, and turns the answer of an IP look-up into a country code. Both lists pass
 * through one tolerant reader, so a bad resource gives an empty list and a log line instead of an
 * exception. Look-ups are asynchronous: GetMyCountryFlag queues a request with its callback, and
 * nothing comes back until Step has polled it.
 */
#include "core/ladder/flag_manager.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "core/util/collection_util.h"
#include "engine/core/log.h"
#include "engine/ports/ports.h"

namespace skyrend {
namespace {

nlohmann::json ReadArray(const TextResources& resources, const char* path) {
  auto text = resources(path);
  // With exceptions switched off, malformed text parses to a discarded value, which fails is_array
  // just as the null of a missing text does.
  auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!json.is_array()) {
    engine::LogError("{} is missing or not a list", path);
    return nlohmann::json::array();
  }
  return json;
}

std::string Field(const nlohmann::json& object, const char* name) {
  return object.is_object() && object.contains(name) && object[name].is_string() ? object[name].get<std::string>() : "";
}

}  // namespace

FlagManager::FlagManager(TextResources resources, engine::WebPort& web, std::string url)
    : resources_(std::move(resources)), web_(web), url_(std::move(url)) {}

void FlagManager::LoadFlagData() {
  for (auto& country : ReadArray(resources_, "text/countries.json")) {
    std::string code = Field(country, "code");
    cachedFlags_.try_emplace(code, DataFlag{code, Field(country, "name")});  // the first of a code wins
  }
}

void FlagManager::LoadFakeUser() {
  cachedFakeUsers_.clear();
  for (auto& user : ReadArray(resources_, "text/newFakeUser.json"))
    cachedFakeUsers_.push_back(std::make_shared<PlayerInfo>(PlayerData{Field(user, "name"), Field(user, "code")}));
}

std::vector<std::shared_ptr<PlayerInfo>> FlagManager::GetFakeUser(int count) const {
  return CollectionUtil::GetRandom(cachedFakeUsers_, count);
}

std::vector<std::shared_ptr<PlayerInfo>> FlagManager::GetNewFakeUser(
    const std::vector<std::shared_ptr<PlayerInfo>>& taken, int count) const {
  std::vector<std::shared_ptr<PlayerInfo>> candidates;
  // Compared by name, not by pointer: a table read back from the store holds records of its own,
  // not those of the name list.
  for (auto& user : cachedFakeUsers_)
    if (std::none_of(taken.begin(), taken.end(), [&](auto& t) { return t->name == user->name; }))
      candidates.push_back(user);
  return CollectionUtil::GetRandom(candidates, count);
}

std::string FlagManager::GetCountryFlag(const std::string& countryCode) const {
  return cachedFlags_.contains(countryCode) ? "flags/" + countryCode : "";
}

std::string FlagManager::CountryOf(const std::string& answer) {
  auto json = nlohmann::json::parse(answer, nullptr, false);
  std::string code = Field(json, "country");
  // "FR" passes and becomes "fr"; "FRA", "F1" and an answer that is not JSON all give "".
  if (code.size() != 2 || !std::isalpha(static_cast<unsigned char>(code[0])) ||
      !std::isalpha(static_cast<unsigned char>(code[1])))
    return "";
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return code;
}

void FlagManager::GetMyCountryFlag(std::function<void(const std::string&)> found) {
  if (!IsNetworkAvailable() || url_.empty()) return;  // with no address the game never asks
  engine::LogInfo("GetCountryCode START");
  lookups_.push_back({web_.Get(url_, 10, 16 * 1024), std::move(found)});
}

void FlagManager::Step() {
  for (size_t i = 0; i < lookups_.size();) {
    auto answer = web_.Poll(lookups_[i].request);
    if (!answer) {
      ++i;
      continue;
    }
    // The entry leaves the list before its callback runs, since the callback may queue another
    // look-up and so move the vector's contents. The index stays put because the next entry has
    // slid into this place.
    auto found = std::move(lookups_[i].found);
    lookups_.erase(lookups_.begin() + static_cast<long>(i));
    std::string code = answer->error.empty() && answer->status == 200 ? CountryOf(answer->body) : "";
    if (!code.empty() && found) found(code);
  }
}

}  // namespace skyrend
