/*
 * Converts ladder entries and the whole table to and from JSON, and sorts the table. Single
 * entries and table rows share ToObject and FromObject, so a member added to one must be added to
 * the other or it is lost on the next load. Reading is lenient about members but strict about the
 * outer shape, where a null result tells the caller to start anew.
 */
#include "core/ladder/player_info.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace skyrend {
namespace {

using Json = nlohmann::ordered_json;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The ordered JSON type writes members in the order given here. Strings must be valid UTF-8, or
// dump throws.
Json ToObject(const PlayerInfo& p) {
  return Json{{"name", p.name},         {"code", p.code},   {"iconId", p.iconId}, {"heroId", p.heroId},
              {"heroRank", p.heroRank}, {"score", p.score}, {"pvpTop", p.pvpTop}, {"isPlayer", p.isPlayer}};
}

template <class T>
T Member(const Json& object, const char* name, T fallback) {
  auto it = object.find(name);
  if (it == object.end()) return fallback;
  // A member of the wrong type counts as missing: a score of "12" or 12.5 reads as the fallback,
  // not as 12.
  if constexpr (std::is_same_v<T, std::string>) return it->is_string() ? it->template get<std::string>() : fallback;
  if constexpr (std::is_same_v<T, bool>) return it->is_boolean() ? it->template get<bool>() : fallback;
  if constexpr (std::is_same_v<T, int>) return it->is_number_integer() ? it->template get<int>() : fallback;
}

PlayerInfo FromObject(const Json& o) {
  PlayerInfo p;
  p.name = Member<std::string>(o, "name", "");
  p.code = Member<std::string>(o, "code", "");
  p.iconId = Member(o, "iconId", 0);
  p.heroId = Member(o, "heroId", 0);
  p.heroRank = Member(o, "heroRank", 0);
  p.score = Member(o, "score", 0);
  p.pvpTop = Member(o, "pvpTop", 0);
  p.isPlayer = Member(o, "isPlayer", false);
  return p;
}

}  // namespace

// The list may hold "FR"; lower case matches what the country look-up returns.
PlayerInfo::PlayerInfo(const PlayerData& data) : name(data.name), code(Lower(data.code)) {}

std::string PlayerInfo::ToJson() const { return ToObject(*this).dump(); }

std::unique_ptr<PlayerInfo> PlayerInfo::FromJson(const std::string& text) {
  auto json = Json::parse(text, nullptr, false);
  if (!json.is_object()) return nullptr;
  return std::make_unique<PlayerInfo>(FromObject(json));
}

void FLBTable::Sort() {
  // Stable, so equal scores keep their order, and a row appended at the end lands behind older
  // rows with the same score.
  std::stable_sort(playerInfos.begin(), playerInfos.end(), [](auto& a, auto& b) { return a->score > b->score; });
}

std::string FLBTable::ToJson() const {
  Json entries = Json::array();
  for (auto& p : playerInfos) entries.push_back(ToObject(*p));
  return Json{{"playerInfos", entries}}.dump();
}

std::unique_ptr<FLBTable> FLBTable::FromJson(const std::string& text) {
  auto json = Json::parse(text, nullptr, false);
  if (!json.is_object() || !json.contains("playerInfos") || !json["playerInfos"].is_array()) return nullptr;
  auto table = std::make_unique<FLBTable>();
  for (auto& entry : json["playerInfos"])
    if (entry.is_object()) table->playerInfos.push_back(std::make_shared<PlayerInfo>(FromObject(entry)));
  return table;
}

}  // namespace skyrend
