#include "core/records/record_json.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

namespace skyrend {

using engine::Ticks;
using J = nlohmann::ordered_json;

namespace {

[[noreturn]] void Wrong(const std::string& what) { throw RecordDamaged(what); }

// A number outside 32 bits is held at the nearest end rather than wrapped.
void Get(const J& json, int& value) {
  if (!json.is_number_integer()) Wrong("a whole number was expected");
  constexpr int64_t low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
  if (json.is_number_unsigned())
    value = static_cast<int>(std::min<uint64_t>(json.get<uint64_t>(), high));
  else
    value = static_cast<int>(std::clamp<int64_t>(json.get<int64_t>(), low, high));
}

void Get(const J& json, bool& value) {
  if (!json.is_boolean()) Wrong("true or false was expected");
  value = json.get<bool>();
}

void Get(const J& json, std::string& value) {
  if (!json.is_string()) Wrong("a text was expected");
  value = json.get<std::string>();
}

void Object(const J& json) {
  if (!json.is_object()) Wrong("an object was expected");
}

template <class T>
void Get(const J& json, std::vector<T>& values);

template <class T>
void Field(const J& json, const char* name, T& value) {
  auto it = json.find(name);
  if (it != json.end()) Get(*it, value);
}

void Get(const J& json, TournamentNodeData& node) {
  Object(json);
  Field(json, "CharId", node.CharId);
  Field(json, "isWin", node.isWin);
  Field(json, "isUser", node.isUser);
}

void Get(const J& json, TournamentRoundData& round) {
  Object(json);
  Field(json, "unlock", round.unlock);
  Field(json, "nodes", round.nodes);
}

void Get(const J& json, TalentDataNode& node) {
  Object(json);
  Field(json, "talent", node.talent);
  Field(json, "level", node.level);
}

void Get(const J& json, AchievementDataNote& note) {
  Object(json);
  Field(json, "achivementId", note.achivementId);
  Field(json, "currentTarget", note.currentTarget);
  Field(json, "isClaimeds", note.isClaimeds);
  Field(json, "number", note.number);
}

void Get(const J& json, ShopFragmentNote& note) {
  Object(json);
  Field(json, "heroId", note.heroId);
  Field(json, "isBuy", note.isBuy);
}

void Get(const J& json, RewardStarNote& note) {
  Object(json);
  Field(json, "noteId", note.noteId);
  Field(json, "IdMap", note.IdMap);
  Field(json, "isUnlock", note.isUnlock);
  Field(json, "isclaim", note.isclaim);
  Field(json, "isCollect", note.isCollect);
  Field(json, "isLastTrans", note.isLastTrans);
}

template <class T>
void Get(const J& json, std::vector<T>& values) {
  if (!json.is_array()) Wrong("a list was expected");
  values.clear();
  for (auto& item : json) {
    T value{};
    Get(item, value);
    values.push_back(value);
  }
}

template <class Record>
J Parse(const std::string& text) {
  J json = J::parse(text, nullptr, false);
  if (json.is_discarded()) Wrong("not JSON");
  Object(json);
  return json;
}

J Put(const TournamentNodeData& node) {
  return {{"CharId", node.CharId}, {"isWin", node.isWin}, {"isUser", node.isUser}};
}

J Put(const TournamentRoundData& round) {
  J nodes = J::array();
  for (auto& node : round.nodes) nodes.push_back(Put(node));
  return {{"unlock", round.unlock}, {"nodes", nodes}};
}

J Put(const std::vector<bool>& flags) {
  J list = J::array();
  for (bool flag : flags) list.push_back(flag);
  return list;
}

J Put(const AchievementDataNote& note) {
  return {{"achivementId", note.achivementId},
          {"currentTarget", note.currentTarget},
          {"isClaimeds", Put(note.isClaimeds)},
          {"number", note.number}};
}

J Put(const RewardStarNote& note) {
  return {{"noteId", note.noteId},   {"IdMap", note.IdMap},         {"isUnlock", note.isUnlock},
          {"isclaim", note.isclaim}, {"isCollect", note.isCollect}, {"isLastTrans", note.isLastTrans}};
}

template <class T>
J List(const std::vector<T>& items) {
  J list = J::array();
  for (auto& item : items) list.push_back(Put(item));
  return list;
}

}  // namespace

std::string ToJson(const TournamentData& record) {
  J json = {{"playerWin", record.playerWin}, {"roundCurrent", record.roundCurrent}, {"rounds", List(record.rounds)}};
  return json.dump();
}

void FromJson(const std::string& text, TournamentData& record) {
  J json = Parse<TournamentData>(text);
  Field(json, "playerWin", record.playerWin);
  Field(json, "roundCurrent", record.roundCurrent);
  Field(json, "rounds", record.rounds);
}

std::string ToJson(const TalentData& record) {
  J talents = J::array();
  for (auto& node : record.talents) talents.push_back({{"talent", node.talent}, {"level", node.level}});
  J json = {{"upgradeCount", record.upgradeCount}, {"upgradeSlot", record.upgradeSlot}, {"talents", talents}};
  return json.dump();
}

void FromJson(const std::string& text, TalentData& record) {
  J json = Parse<TalentData>(text);
  Field(json, "upgradeCount", record.upgradeCount);
  Field(json, "upgradeSlot", record.upgradeSlot);
  Field(json, "talents", record.talents);
}

std::string ToJson(const BattlePassData& record) {
  J json = {{"isUnlock", record.isUnlock},
            {"isBuyPass", record.isBuyPass},
            {"day", record.day},
            {"progress", record.progress},
            {"dailyProgress", record.dailyProgress},
            {"tasksInDay", record.tasksInDay},
            {"isPassClaims", Put(record.isPassClaims)},
            {"isFreeClaims", Put(record.isFreeClaims)},
            {"isFirstView", record.isFirstView}};
  return json.dump();
}

void FromJson(const std::string& text, BattlePassData& record) {
  J json = Parse<BattlePassData>(text);
  Field(json, "isUnlock", record.isUnlock);
  Field(json, "isBuyPass", record.isBuyPass);
  Field(json, "day", record.day);
  Field(json, "progress", record.progress);
  Field(json, "dailyProgress", record.dailyProgress);
  Field(json, "tasksInDay", record.tasksInDay);
  Field(json, "isPassClaims", record.isPassClaims);
  Field(json, "isFreeClaims", record.isFreeClaims);
  Field(json, "isFirstView", record.isFirstView);
}

std::string ToJson(const AchievementData& record) {
  J json = {{"canClaim_", record.canClaim_}, {"achievementDataNotes", List(record.achievementDataNotes)}};
  return json.dump();
}

void FromJson(const std::string& text, AchievementData& record) {
  J json = Parse<AchievementData>(text);
  Field(json, "canClaim_", record.canClaim_);
  Field(json, "achievementDataNotes", record.achievementDataNotes);
}

std::string ToJson(const ShopFragmentData& record) {
  J offers = J::array();
  for (auto& note : record.listFragment) offers.push_back({{"heroId", note.heroId}, {"isBuy", note.isBuy}});
  J json = {{"listFragment", offers}, {"isBuy", record.isBuy}};
  return json.dump();
}

void FromJson(const std::string& text, ShopFragmentData& record) {
  J json = Parse<ShopFragmentData>(text);
  Field(json, "listFragment", record.listFragment);
  Field(json, "isBuy", record.isBuy);
}

std::string ToJson(const PiggyBankData& record) {
  J json = {{"isLevelUnlock", record.isLevelUnlock},
            {"isOnBuy", record.isOnBuy},
            {"iRank", record.iRank},
            {"isCurrenScore", record.isCurrenScore},
            {"isScoreFull", record.isScoreFull},
            {"Xvalue", record.Xvalue},
            {"isScore", record.isScore}};
  return json.dump();
}

void FromJson(const std::string& text, PiggyBankData& record) {
  J json = Parse<PiggyBankData>(text);
  Field(json, "isLevelUnlock", record.isLevelUnlock);
  Field(json, "isOnBuy", record.isOnBuy);
  Field(json, "iRank", record.iRank);
  Field(json, "isCurrenScore", record.isCurrenScore);
  Field(json, "isScoreFull", record.isScoreFull);
  Field(json, "Xvalue", record.Xvalue);
  Field(json, "isScore", record.isScore);
}

std::string ToJson(const RewardStarData& record) {
  J json = {{"IdMap", record.IdMap}, {"isUnlockEspen", record.isUnlockEspen}, {"lstCell", List(record.lstCell)}};
  return json.dump();
}

void FromJson(const std::string& text, RewardStarData& record) {
  J json = Parse<RewardStarData>(text);
  Field(json, "IdMap", record.IdMap);
  Field(json, "isUnlockEspen", record.isUnlockEspen);
  Field(json, "lstCell", record.lstCell);
}

std::string ToJson(const WinCache& record) {
  J stars = J::array();
  for (bool star : record.isStars) stars.push_back(star);
  J json = {
      {"level", record.level}, {"map", record.map}, {"dif", record.dif}, {"isWin", record.isWin}, {"isStars", stars}};
  return json.dump();
}

// The three stars are always three: a shorter list leaves the rest unearned, a longer one is cut.
void FromJson(const std::string& text, WinCache& record) {
  J json = Parse<WinCache>(text);
  Field(json, "level", record.level);
  Field(json, "map", record.map);
  Field(json, "dif", record.dif);
  Field(json, "isWin", record.isWin);
  std::vector<bool> stars;
  Field(json, "isStars", stars);
  for (size_t i = 0; i < record.isStars.size(); ++i) record.isStars[i] = i < stars.size() && stars[i];
}

}  // namespace skyrend
