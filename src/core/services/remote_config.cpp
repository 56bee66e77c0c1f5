/*
 * Answers typed questions about remote settings from the text values of a service, falling back to
 * a built-in default. Init starts a fetch, and FetchComplete activates a successful one, logs how
 * it went and sets IsInit. The named getters at the end go through GetLongValue, GetDoubleValue or
 * GetStringValue, mostly by way of small helpers that narrow the result to int, bool or float.
 * These readers ask analyticsReady_ and the service anew on every call and cache nothing, so an
 * answer can change between two calls.
 */
#include "core/services/remote_config.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/log.h"
#include "engine/time/clock.h"

namespace skyrend {
namespace {

// The store identifiers of the game; a build may override them through the remote keys.
constexpr const char* kAppIdIos = "1600000000";
constexpr const char* kAppIdAndroid = "com.tesk.durvok.kelmar.oravet.fight";

// The month comes before the day, and hours run to 23 without a day-half mark.
std::string FormatTicks(engine::Ticks ticks) {
  auto t = engine::DateTime::FromTicks(ticks);
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", t.month, t.day, t.year, t.hour, t.minute, t.second);
}

}  // namespace

// The service is not owned and may be null: the getters then give their fallbacks and no fetch is
// started.
RemoteConfig::RemoteConfig(RemoteConfigService* service, std::function<bool()> analyticsReady)
    : service_(service), analyticsReady_(std::move(analyticsReady)) {
  // The getters do not read this table; each passes its own fallback, so a changed default has to
  // be changed in both places. Rates need the f suffix, because Value has a float alternative but
  // none for double.
  defaults_ = {
      {"time_show_inter", 60},
      {"show_inter", 0},
      {"version_current", 0},
      {"lock_update", 0},
      {"lock_luckycard", 1},
      {"sale_x2", 0},
      {"rate_popup_free", 3},
      {"tutorial_skip_ad", 1},
      {"test_iap", 1},
      {"random_fragment", 0},
      {"xcoin_win", 200},
      {"base_coin_win", 1500},
      {"base_coinmap_win", 500},
      {"app_id", std::string(kAppIdIos)},
      {"app_id_android", std::string(kAppIdAndroid)},
      {"lock_feature", 0},
      {"show_pack_ingame", 5},
      {"show_att", 0},
      {"level_show_att", 1},
      {"idpack_x2", 1},
      {"level_show_inter", 0},
      {"hp_npc_rate", 0.1f},
      {"hit_npc_rate", 0.03f},
      {"hit_boss_rate", 0.04f},
      {"hp_boss_rate", 0.1f},
      {"show_ad_open_app", 1},
      {"star_require_wingame", 15},
      {"gem_firstwin_boss", 5},
      {"card_hero_firstwin", 2},
      {"convert_earn_card", 3},
      {"convert_base_coin", 1000},
      {"convert_add_coin", 2000},
  };
}

// Reads whole numbers first and decimals second, and keeps the result within int, since Int casts
// it down. "200" gives 200, "2.9" gives 2 and "1e3" gives 1000, while "3000000000" is too large
// for int and gives the fallback, as does "abc".
int64_t RemoteConfig::GetLongValue(const std::string& key, int64_t fallback) const {
  if (!analyticsReady_ || !analyticsReady_() || !service_) return fallback;
  auto text = service_->Get(key);
  if (!text) return fallback;
  int64_t value = 0;
  auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  // The end check makes sure the whole text was used: "2.9" stops after the 2, so it goes on to
  // the decimal reading instead of passing as a finished whole number.
  if (error == std::errc() && end == text->data() + text->size())
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max() ? value : fallback;
  double real = GetDoubleValue(key, static_cast<double>(fallback));
  return real >= std::numeric_limits<int>::min() && real <= std::numeric_limits<int>::max() ? static_cast<int64_t>(real)
                                                                                            : fallback;
}

double RemoteConfig::GetDoubleValue(const std::string& key, double fallback) const {
  if (!analyticsReady_ || !analyticsReady_() || !service_) return fallback;
  auto text = service_->Get(key);
  if (!text || text->empty()) return fallback;
  char* end = nullptr;
  double value = std::strtod(text->c_str(), &end);
  // Rejects text with anything left over, such as "0.1x", and also "inf", "nan" and overflowing
  // numbers like "1e999", which strtod accepts or turns into infinity.
  return end == text->c_str() + text->size() && std::isfinite(value) ? value : fallback;
}

std::string RemoteConfig::GetStringValue(const std::string& key, const std::string& fallback) const {
  if (!analyticsReady_ || !analyticsReady_() || !service_) return fallback;
  // Only a missing key gives the fallback; a key defined as empty text comes back empty.
  return service_->Get(key).value_or(fallback);
}

bool RemoteConfig::GetBooleanValue(const std::string& key, bool fallback) const {
  if (!analyticsReady_ || !analyticsReady_() || !service_) return fallback;
  auto text = service_->Get(key);
  // The match is exact, so "True" or "yes" gives the fallback, and so does a missing key, because
  // an empty optional equals none of these texts.
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return fallback;
}

void RemoteConfig::FetchDataAsync() {
  // The callback holds this object, so it must outlive the fetch.
  if (service_) service_->Fetch([this](RemoteConfigService::TaskEnd end) { FetchComplete(end); });
}

void RemoteConfig::Init() {
  if (!IsInit) FetchDataAsync();  // our service has no defaults table of its own: each getter brings its default
}

// Logs first how the task ended, then what the service's own record says. Only that record decides
// whether the new values are activated.
void RemoteConfig::FetchComplete(RemoteConfigService::TaskEnd end) {
  using TaskEnd = RemoteConfigService::TaskEnd;
  using Status = RemoteConfigService::FetchStatus;
  using Reason = RemoteConfigService::FailureReason;
  if (end == TaskEnd::Cancelled)
    engine::LogInfo("Fetch canceled.");
  else if (end == TaskEnd::Failed)
    engine::LogInfo("Fetch encountered an error.");
  else
    engine::LogInfo("Fetch completed successfully!");
  auto info = service_->Info();
  if (info.lastFetchStatus == Status::Success) {
    service_->Activate();
    engine::LogInfo("Remote data loaded and ready (last fetch time {}).", FormatTicks(info.fetchTime));
  } else if (info.lastFetchStatus == Status::Failure && info.reason == Reason::Throttled) {
    engine::LogInfo("Fetch throttled until {}", FormatTicks(info.throttledEndTime));
  } else if (info.lastFetchStatus == Status::Failure && info.reason == Reason::Error) {
    engine::LogInfo("Fetch failed for unknown reason");
  } else if (info.lastFetchStatus == Status::Pending) {
    engine::LogInfo("Latest Fetch call still pending.");
  }
  // Set after failures and cancellations too: it means that a fetch has ended, not that remote
  // values arrived.
  IsInit = true;
  engine::LogInfo("Remote configuration is initialised");
}

bool RemoteConfig::IsPackageName(const std::string& id) {
  int parts = 0;
  size_t start = 0;
  // The loop also runs with start equal to the size, so "com.game." ends in an empty part and is
  // rejected, as is an empty id.
  while (start <= id.size()) {
    size_t dot = id.find('.', start);
    std::string part = id.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    // The cast is needed because isalpha and isalnum are undefined for negative char values.
    if (part.empty() || !std::isalpha(static_cast<unsigned char>(part[0]))) return false;
    for (char c : part)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    ++parts;
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  // A single word such as "game" passes the character checks but has one part, so it fails here.
  return parts >= 2;
}

int RemoteConfig::TimeShowInter() const { return Int("time_show_inter", 60); }
// True when the key is 1, so "show_inter" set to 1 stops the adverts and 0 lets them show. The
// other One getters likewise count only exactly 1 as true; a 2 is false.
bool RemoteConfig::isStopShowInter() const { return One("show_inter", 0); }
bool RemoteConfig::isLockLuckyCard() const { return One("lock_luckycard", 1); }
int RemoteConfig::Rate_Show_Popup() const { return Int("rate_popup_free", 3); }
bool RemoteConfig::isTutorial_SkipAd() const { return One("tutorial_skip_ad", 1); }
bool RemoteConfig::isTest_IAP() const { return One("test_iap", 1); }
bool RemoteConfig::isRandom_Fragments() const { return One("random_fragment", 0); }
int RemoteConfig::xCoin_Win() const { return Int("xcoin_win", 200); }
int RemoteConfig::base_CoinWin() const { return Int("base_coin_win", 1500); }
int RemoteConfig::base_CoinMapWin() const { return Int("base_coinmap_win", 500); }
std::string RemoteConfig::app_id_ios() const { return GetStringValue("app_id", kAppIdIos); }
std::string RemoteConfig::app_id_android() const { return GetStringValue("app_id_android", kAppIdAndroid); }
std::string RemoteConfig::StorePageLink() const {
  auto id = app_id_android();
  // The identifier can come from the server. The check lets through only letters, digits,
  // underscores and dots, so it cannot add further parameters to the link.
  return IsPackageName(id) ? "market://details?id=" + id : "";
}
int RemoteConfig::ShowPackInGame() const { return Int("show_pack_ingame", 5); }
bool RemoteConfig::isShowATT() const { return One("show_att", 0); }
int RemoteConfig::LevelShowATT() const { return Int("level_show_att", 1); }
int RemoteConfig::GetIDPackX2() const { return Int("idpack_x2", 1); }
int RemoteConfig::LevelShowInter() const { return Int("level_show_inter", 0); }
// The float default passes through double and back without change, so the fallback is exactly
// 0.1f.
float RemoteConfig::HP_NPC_RATE() const { return Rate("hp_npc_rate", 0.1f); }
float RemoteConfig::HP_BOSS_RATE() const { return Rate("hp_boss_rate", 0.1f); }
float RemoteConfig::HIT_NPC_RATE() const { return Rate("hit_npc_rate", 0.03f); }
float RemoteConfig::HIT_BOSS_RATE() const { return Rate("hit_boss_rate", 0.04f); }
bool RemoteConfig::isShowAdOpenApp() const { return One("show_ad_open_app", 1); }
int RemoteConfig::StarRequireWinGame() const { return Int("star_require_wingame", 15); }
int RemoteConfig::GEM_FIRSTWIN_BOSS() const { return Int("gem_firstwin_boss", 5); }
int RemoteConfig::CARD_HERO_FIRSTWIN() const { return Int("card_hero_firstwin", 2); }
int RemoteConfig::CONVERT_EARN_CARD() const { return Int("convert_earn_card", 3); }
int RemoteConfig::CONVERT_BASE_COIN() const { return Int("convert_base_coin", 1000); }
int RemoteConfig::CONVERT_ADD_COIN() const { return Int("convert_add_coin", 2000); }
// Read as a double, so a value such as 1.25 keeps its fraction, which Int would cut off.
double RemoteConfig::VersionCurrent() const { return GetDoubleValue("version_current", 0); }
double RemoteConfig::LockUpdate() const { return GetDoubleValue("lock_update", 0); }

}  // namespace skyrend
