/*
 * Converts the smaller save records to compact JSON and back through overloads of Put and Get
 * chosen by member type. Members<T>::Each hands each listed member, with its name, to a visitor:
 * Put's visitor adds it to an object, and Get's passes it to Field, which looks it up in the text.
 * Lists and nested records call back into the same overloads, so a bracket is handled down to its
 * nodes. Input of the wrong kind throws RecordDamaged.
 */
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
  // Values above the int64_t range fit only the unsigned branch. Parsed negative numbers take the
  // other one, where -3000000000 becomes -2147483648.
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

// Each stored record names its members once, in the order the game has always written them; reading and writing
// walk the same list, so the two can never disagree.
template <class T>
struct Members;

// The entries expand to one comma expression, which runs left to right and so fixes the member
// order. R is const when writing and plain when reading, so one list serves both.
#define SKYREND_MEMBERS(Type, ...)           \
  template <>                                \
  struct Members<Type> {                     \
    template <class R, class Visit>          \
    static void Each(R& r, Visit&& member) { \
      __VA_ARGS__;                           \
    }                                        \
  }

// The C++ field name itself becomes the JSON key: renaming a field changes the stored form, and a
// field left off its list is neither written nor read.
#define M(name) member(#name, r.name)
SKYREND_MEMBERS(TournamentNodeData, M(CharId), M(isWin), M(isUser));
SKYREND_MEMBERS(TournamentRoundData, M(unlock), M(nodes));
SKYREND_MEMBERS(TournamentData, M(playerWin), M(roundCurrent), M(rounds));
SKYREND_MEMBERS(TalentDataNode, M(talent), M(level));
SKYREND_MEMBERS(TalentData, M(upgradeCount), M(upgradeSlot), M(talents));
SKYREND_MEMBERS(BattlePassData, M(isUnlock), M(isBuyPass), M(day), M(progress), M(dailyProgress), M(tasksInDay),
                M(isPassClaims), M(isFreeClaims), M(isFirstView));
SKYREND_MEMBERS(AchievementDataNote, M(achivementId), M(currentTarget), M(isClaimeds), M(number));
SKYREND_MEMBERS(AchievementData, M(canClaim_), M(achievementDataNotes));
SKYREND_MEMBERS(ShopFragmentNote, M(heroId), M(isBuy));
SKYREND_MEMBERS(ShopFragmentData, M(listFragment), M(isBuy));
SKYREND_MEMBERS(PiggyBankData, M(isLevelUnlock), M(isOnBuy), M(iRank), M(isCurrenScore), M(isScoreFull), M(Xvalue),
                M(isScore));
SKYREND_MEMBERS(RewardStarNote, M(noteId), M(IdMap), M(isUnlock), M(isclaim), M(isCollect), M(isLastTrans));
SKYREND_MEMBERS(RewardStarData, M(IdMap), M(isUnlockEspen), M(lstCell));
SKYREND_MEMBERS(WinCache, M(level), M(map), M(dif), M(isWin), M(isStars));
#undef M
#undef SKYREND_MEMBERS

// Members has no general definition, so the expression is valid only for the types listed above;
// other types drop out of the record overloads.
template <class T>
concept Stored = requires {
  Members<T>{};
};

// Declared ahead because records and lists contain each other: Field and the star reader call
// overloads defined further down, and argument-dependent lookup does not search this unnamed
// namespace.
template <class T>
void Get(const J& json, std::vector<T>& values);
template <Stored T>
void Get(const J& json, T& record);
template <class T>
J Put(const std::vector<T>& items);
template <Stored T>
J Put(const T& record);

// The three stars are always three: a shorter list leaves the rest unearned, a longer one is cut.
void Get(const J& json, std::array<bool, 3>& stars) {
  // Going through a list borrows its type checks, so a star that is neither true nor false throws;
  // [true] gives true, false, false.
  std::vector<bool> listed;
  Get(json, listed);
  for (size_t i = 0; i < stars.size(); ++i) stars[i] = i < listed.size() && listed[i];
}

template <class T>
void Field(const J& json, const char* name, T& value) {
  auto it = json.find(name);
  if (it != json.end()) Get(*it, value);
}

template <Stored T>
void Get(const J& json, T& record) {
  Object(json);
  Members<T>::Each(record, [&json](const char* name, auto& value) { Field(json, name, value); });
}

template <class T>
void Get(const J& json, std::vector<T>& values) {
  if (!json.is_array()) Wrong("a list was expected");
  // The stored list replaces the fresh one entirely: the nine default talents and a stored list of
  // two leave two.
  values.clear();
  for (auto& item : json) {
    // Each item starts from its own defaults, so a talent without a level gets -1. A separate
    // value is also needed because vector<bool> has no bool elements to refer to.
    T value{};
    Get(item, value);
    values.push_back(value);
  }
}

J Put(int value) { return value; }
J Put(bool value) { return value; }
J Put(const std::string& value) { return value; }

template <class T, class List>
J PutList(const List& items) {
  // An empty list must come out as [], since a default J would be written as null, which the
  // reader refuses.
  J list = J::array();
  // Naming T turns the proxy that vector<bool> yields into a plain bool, which selects Put(bool).
  for (const T& item : items) list.push_back(Put(item));
  return list;
}

template <class T>
J Put(const std::vector<T>& items) {
  return PutList<T>(items);
}

J Put(const std::array<bool, 3>& stars) { return PutList<bool>(stars); }

template <Stored T>
J Put(const T& record) {
  J json = J::object();
  Members<T>::Each(record, [&json](const char* name, const auto& value) { json[name] = Put(value); });
  return json;
}

template <class T>
std::string Write(const T& record) {
  return Put(record).dump();
}

template <class T>
void Read(const std::string& text, T& record) {
  J json = J::parse(text, nullptr, false);
  if (json.is_discarded()) Wrong("not JSON");
  // Members read before a bad one have already changed the record when RecordDamaged is thrown.
  Get(json, record);
}

}  // namespace

std::string ToJson(const TournamentData& record) { return Write(record); }
std::string ToJson(const TalentData& record) { return Write(record); }
std::string ToJson(const BattlePassData& record) { return Write(record); }
std::string ToJson(const AchievementData& record) { return Write(record); }
std::string ToJson(const ShopFragmentData& record) { return Write(record); }
std::string ToJson(const PiggyBankData& record) { return Write(record); }
std::string ToJson(const RewardStarData& record) { return Write(record); }
// A default WinCache gives
// {"level":0,"map":0,"dif":0,"isWin":false,"isStars":[false,false,false]}.
std::string ToJson(const WinCache& record) { return Write(record); }

void FromJson(const std::string& text, TournamentData& record) { Read(text, record); }
void FromJson(const std::string& text, TalentData& record) { Read(text, record); }
void FromJson(const std::string& text, BattlePassData& record) { Read(text, record); }
void FromJson(const std::string& text, AchievementData& record) { Read(text, record); }
void FromJson(const std::string& text, ShopFragmentData& record) { Read(text, record); }
void FromJson(const std::string& text, PiggyBankData& record) { Read(text, record); }
void FromJson(const std::string& text, RewardStarData& record) { Read(text, record); }
void FromJson(const std::string& text, WinCache& record) { Read(text, record); }

}  // namespace skyrend
