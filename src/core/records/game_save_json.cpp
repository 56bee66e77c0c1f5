/*
 * Turns GameSaveData into one compact JSON object and back, and converts dates between
 * device-local ticks and ISO 8601 text. Writing inserts the members into an ordered_json, which
 * keeps their order in the output. Reading starts from a record built for localNow and lets Field,
 * DateField and ReadDailyTasks replace what the text holds. Bad input throws RecordDamaged through
 * Wrong, and since the record is local, the caller then receives nothing half read.
 */
#include <charconv>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/records/record_json.h"

namespace skyrend {

using engine::Ticks;
using J = nlohmann::ordered_json;

namespace {

[[noreturn]] void Wrong(const std::string& what) { throw RecordDamaged(what); }

std::string Fraction(Ticks ticks) {
  // Padding to seven digits before the zeros are cut keeps the leading ones: 1200000 ticks give
  // .12 and 50 give .000005.
  std::string digits = fmt::format("{:07}", ticks % engine::kTicksPerSecond);
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return digits.empty() ? "" : "." + digits;
}

std::string Offset(Ticks zone) {
  // The sign is taken off first, since division and remainder of a negative number would both come
  // out negative; minus 210 minutes gives -03:30.
  const Ticks minutes = (zone < 0 ? -zone : zone) / (60 * engine::kTicksPerSecond);
  return fmt::format("{}{:02}:{:02}", zone < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

// "+07:00", "-03:30" or "Z" at `at`; the offset in ticks, or none when the text ends there.
std::optional<Ticks> ReadOffset(const std::string& text, size_t at) {
  if (at == text.size()) return std::nullopt;
  if (text.compare(at, std::string::npos, "Z") == 0) return 0;
  int hours = 0, minutes = 0;
  char sign = 0, end = 0;
  // Exactly three conversions must succeed: fewer mean a part is missing, and a fourth means that
  // text follows the offset.
  if (std::sscanf(text.c_str() + at, "%c%2d:%2d%c", &sign, &hours, &minutes, &end) != 3 || (sign != '+' && sign != '-'))
    Wrong("a date has a bad offset");
  const Ticks offset = (hours * 60 + minutes) * 60 * engine::kTicksPerSecond;
  return sign == '-' ? -offset : offset;
}

void Get(const J& json, int& value) {
  if (!json.is_number_integer()) Wrong("a whole number was expected");
  constexpr int64_t low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
  // The parser holds non-negative numbers as unsigned, and one above the signed 64-bit range would
  // turn negative if read as int64_t. 3000000000 is held at 2147483647.
  if (json.is_number_unsigned())
    value = static_cast<int>(std::min<uint64_t>(json.get<uint64_t>(), high));
  else
    value = static_cast<int>(std::clamp<int64_t>(json.get<int64_t>(), low, high));
}

void Get(const J& json, bool& value) {
  if (!json.is_boolean()) Wrong("true or false was expected");
  value = json.get<bool>();
}

template <class T>
void Field(const J& json, const char* name, T& value) {
  auto it = json.find(name);
  // A member that is present but null is not skipped; it reaches Get and throws.
  if (it != json.end()) Get(*it, value);
}

void DateField(const J& json, const char* name, Ticks& value, Ticks zone) {
  auto it = json.find(name);
  if (it == json.end()) return;
  if (!it->is_string()) Wrong("a date was expected");
  value = ParseDate(it->get<std::string>(), zone);
}

J DailyTasks(const GameSaveData& record) {
  J tasks = J::object();
  // Object keys must be text, so type 3 with number 2, unclaimed, becomes "3":{"n":2,"ic":false}.
  for (auto& [type, task] : record.dailyTask)
    tasks[std::to_string(type)] = {{"n", task.number}, {"ic", task.isClaimed}};
  return tasks;
}

void ReadDailyTasks(const J& json, GameSaveData& record) {
  auto it = json.find("dt");
  if (it == json.end()) return;
  if (!it->is_object()) Wrong("the daily tasks are not an object");
  // The stored tasks replace the list rather than add to it; without dt the list stays as it was.
  record.dailyTask.clear();
  for (auto& [key, value] : it->items()) {
    int type = 0;
    auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), type);
    // from_chars must use up the whole key, so "3x" and " 3" are refused, as is a number too large
    // for int.
    if (error != std::errc() || end != key.data() + key.size() || !value.is_object()) Wrong("a daily task is damaged");
    DailyTaskData task;
    Field(value, "n", task.number);
    Field(value, "ic", task.isClaimed);
    record.dailyTask.emplace_back(type, task);
  }
}

}  // namespace

std::string FormatDate(Ticks ticks, Ticks zone) {
  const auto date = engine::DateTime::FromTicks(ticks);
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", date.year, date.month, date.day, date.hour,
                                 date.minute, date.second);
  // Zero is written bare so that ReadOffset finds no offset and ParseDate returns 0 in whatever
  // zone. With an offset, a device further west would read back a negative count.
  return ticks == 0 ? text : text + Fraction(ticks) + Offset(zone);
}

// A date written under another offset is moved into the device's local time.
Ticks ParseDate(const std::string& text, Ticks zone) {
  engine::DateTime date;
  int read = 0;
  // %n stores how many characters were used without counting as a conversion, so six is the full
  // count and read marks where the fraction or offset begins.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &date.year, &date.month, &date.day, &date.hour,
                  &date.minute, &date.second, &read) != 6)
    Wrong("a date does not parse");
  if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31 || date.hour > 23 ||
      date.minute > 59 || date.second > 59)
    Wrong("a date is out of range");
  auto at = static_cast<size_t>(read);
  Ticks fraction = 0, scale = engine::kTicksPerSecond;
  if (at < text.size() && text[at] == '.') {
    // Each digit weighs a tenth of the one before, so .12 adds one tenth and two hundredths of a
    // second. Once scale is down to one tick, further digits add nothing but are still passed
    // over, so that ReadOffset starts at the offset.
    for (++at; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
      if (scale > 1) fraction += (text[at] - '0') * (scale /= 10);
  }
  const Ticks local = date.ToTicks() + fraction;
  auto offset = ReadOffset(text, at);
  // Taking off the text's offset gives UTC and adding zone gives device time: 13:00 at +07:00 is
  // 06:00 UTC, or 15:00 where zone is +09:00. Text without an offset already counts as device
  // time.
  return offset ? local - *offset + zone : local;
}

std::string ToJson(const GameSaveData& record, Ticks zone) {
  J json;
  json["playedDay_"] = record.playedDay;
  json["cv"] = record.codeVersion;
  for (size_t i = 0; i < record.stone.size(); ++i) json["stone_" + std::to_string(i)] = record.stone[i];
  json["isGetFreeVideoReward"] = record.isGetFreeVideoReward;
  json["isUnlockAds"] = record.isUnlockAds;
  json["get_online_reward_counter"] = record.get_online_reward_counter;
  json["get_online_reward_counter_video"] = record.get_online_reward_counter_video;
  json["freeRevival"] = record.freeRevival;
  json["commonkey"] = record.commonkey;
  json["epickey"] = record.epickey;
  json["ticket_spin"] = record.ticket_spin;
  json["zeni"] = record.zeni;
  json["diamond"] = record.diamond;
  json["buffgold"] = record.buffgold;
  json["dayLogin"] = record.dayLogin;
  json["playedDay"] = record.playedDay;
  json["Week"] = record.Week();
  json["DailyGiftDay"] = record.DailyGiftDay();
  json["ratingCounter"] = record.ratingCounter;
  json["rewardVideoView"] = record.rewardVideoView;
  json["doubleDailyTaskReward"] = record.doubleDailyTaskReward;
  json["refreshDailyTaskReward"] = record.refreshDailyTaskReward;
  json["dailyDiamondRemain"] = record.dailyDiamondRemain;
  json["friezaAdsWatched"] = record.friezaAdsWatched;
  json["futureAdsWatched"] = record.futureAdsWatched;
  json["frieza3AdsWatched"] = record.frieza3AdsWatched;
  json["blueVegetaAdsWatched"] = record.blueVegetaAdsWatched;
  json["totalAdsWatched"] = record.totalAdsWatched;
  json["totalIapPurchased"] = record.totalIapPurchased;
  json["dt"] = DailyTasks(record);
  json["lastHeroChoose"] = record.lastHeroChoose;
  json["lastLogin"] = FormatDate(record.lastLogin, zone);
  json["lastFreeCasino"] = FormatDate(record.lastFreeCasino, zone);
  json["starterPackTime"] = FormatDate(record.starterPackTime, zone);
  return json.dump();
}

// "Week" and "DailyGiftDay" follow from the played days and are not read back.
GameSaveData GameSaveDataFromJson(const std::string& text, Ticks localNow, Ticks zone) {
  // With exceptions turned off, a parse failure comes back as a discarded value, so it can leave
  // as RecordDamaged like the other errors.
  J json = J::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) Wrong("the save record is not a JSON object");
  GameSaveData record(localNow);
  // playedDay_ and playedDay fill the same field; playedDay is read later and so wins when both
  // are present.
  Field(json, "playedDay_", record.playedDay);
  Field(json, "cv", record.codeVersion);
  for (size_t i = 0; i < record.stone.size(); ++i) Field(json, ("stone_" + std::to_string(i)).c_str(), record.stone[i]);
  Field(json, "isGetFreeVideoReward", record.isGetFreeVideoReward);
  Field(json, "isUnlockAds", record.isUnlockAds);
  Field(json, "get_online_reward_counter", record.get_online_reward_counter);
  Field(json, "get_online_reward_counter_video", record.get_online_reward_counter_video);
  Field(json, "freeRevival", record.freeRevival);
  Field(json, "commonkey", record.commonkey);
  Field(json, "epickey", record.epickey);
  Field(json, "ticket_spin", record.ticket_spin);
  Field(json, "zeni", record.zeni);
  Field(json, "diamond", record.diamond);
  Field(json, "buffgold", record.buffgold);
  Field(json, "dayLogin", record.dayLogin);
  Field(json, "playedDay", record.playedDay);
  Field(json, "ratingCounter", record.ratingCounter);
  Field(json, "rewardVideoView", record.rewardVideoView);
  Field(json, "doubleDailyTaskReward", record.doubleDailyTaskReward);
  Field(json, "refreshDailyTaskReward", record.refreshDailyTaskReward);
  Field(json, "dailyDiamondRemain", record.dailyDiamondRemain);
  Field(json, "friezaAdsWatched", record.friezaAdsWatched);
  Field(json, "futureAdsWatched", record.futureAdsWatched);
  Field(json, "frieza3AdsWatched", record.frieza3AdsWatched);
  Field(json, "blueVegetaAdsWatched", record.blueVegetaAdsWatched);
  Field(json, "totalAdsWatched", record.totalAdsWatched);
  Field(json, "totalIapPurchased", record.totalIapPurchased);
  ReadDailyTasks(json, record);
  Field(json, "lastHeroChoose", record.lastHeroChoose);
  // Where these members are missing, lastLogin stays 0, lastFreeCasino lies a year before localNow
  // and starterPackTime is localNow.
  DateField(json, "lastLogin", record.lastLogin, zone);
  DateField(json, "lastFreeCasino", record.lastFreeCasino, zone);
  DateField(json, "starterPackTime", record.starterPackTime, zone);
  return record;
}

}  // namespace skyrend
