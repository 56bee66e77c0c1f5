/*
 * Passes the game's events to an analytics service and holds the remote settings. Awake sets up
 * the services unless UseServices came first; StartAnalytics then waits for the dependency check,
 * and InitializeAnalytics sets IsInit when it succeeds. Until then LogEvent and OnSetProperty drop
 * what they are given, while attribution calls and advert impressions need only a service. Earned
 * currency is summed by place and item before it is sent.
 */
#include "core/services/analytics_manager.h"

#include "core/services/service_settings.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace skyrend {
namespace {

const char* RoundName(int roundCurrent) {
  static const char* names[] = {"Round_1_16", "Round_1_8", "Round_1_4", "Round_Final", "Completed", "Lose"};
  // Rounds 0 to 3 are matches, 4 and 5 are outcomes; a value outside the table, such as -1 or 6,
  // gives "Lose".
  return roundCurrent >= 0 && roundCurrent < 6 ? names[roundCurrent] : "Lose";
}

}  // namespace

void PushMessaging::OnInit() { engine::LogInfo("Messaging is initialised"); }

AnalyticsManager* AnalyticsManager::instance() {
  static engine::Ref<AnalyticsManager> cached;
  // The reference is filled on the first successful search, so callers must expect null until the
  // component exists.
  if (!cached && engine::Engine::HasCurrent()) cached = engine::Engine::Current().FindObjectOfType<AnalyticsManager>();
  return cached.get();
}

void AnalyticsManager::Awake() {
  // With services already given, neither the settings nor the local services are created.
  if (analytics_) return;
  auto settings = ServiceSettings::Load(engine().dataDir());
  // An empty data directory is passed on as an empty path; joining it would give
  // "/analytics.jsonl", a file at the root of the file system.
  ownAnalytics_ =
      std::make_unique<LocalAnalytics>(engine().dataDir().empty() ? "" : engine().dataDir() + "/analytics.jsonl");
  auto* clock = &engine().clock();
  ownRemote_ = std::make_unique<HttpRemoteConfig>(engine().web(), settings.remoteConfigUrl,
                                                  [clock] { return clock->LocalNow(); });
  analytics_ = ownAnalytics_.get();
  remoteService_ = ownRemote_.get();
}

void AnalyticsManager::UseServices(AnalyticsService* analytics, RemoteConfigService* remoteConfig) {
  analytics_ = analytics;
  remoteService_ = remoteConfig;
}

void AnalyticsManager::Update() {
  // Runs from the first update on, whether or not StartAnalytics has got past its wait.
  if (remoteService_) remoteService_->Poll();
}

engine::Routine AnalyticsManager::StartAnalytics() {
  // Both objects are made before the wait, because InitializeAnalytics uses them unchecked and
  // other code tests `remote` to see whether settings can be asked for. The lambda reads IsInit at
  // the time of each question, not its value now.
  remote = std::make_unique<RemoteConfig>(remoteService_, [this] { return IsInit; });
  message = std::make_unique<PushMessaging>();
  co_await engine::Until([this] { return analytics_->CheckDependencies() != AnalyticsService::Dependency::Pending; });
  auto status = analytics_->CheckDependencies();
  if (status == AnalyticsService::Dependency::Available) {
    InitializeAnalytics();
  } else if (status == AnalyticsService::Dependency::Unavailable) {
    engine::LogError("Could not resolve all analytics dependencies: unavailable");
  }
}

void AnalyticsManager::InitializeAnalytics() {
  // Has to be set before the calls below: LogEvent returns early without it, and the login event
  // would be lost.
  IsInit = true;
  analytics_->SetCollectionEnabled(true);
  analytics_->SetUserProperty(AnalyticsService::kSignUpMethod, "Google");
  analytics_->SetUserId(engine().device().UniqueId());
  analytics_->SetSessionTimeout(30 * 60);
  LogEvent(AnalyticsService::kLoginEvent);
  remote->FetchDataAsync();
  message->OnInit();
  Props_playDayTotal(playedDay ? playedDay() : 0);
  engine::LogInfo("Analytics is initialised");
}

void AnalyticsManager::LogEvent(const std::string& name) { LogEvent(name, {}); }

void AnalyticsManager::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  if (!IsInit || !analytics_) return;
  try {
    analytics_->LogEvent(name, parameters);
  } catch (...) {  // the service's failures never reach the game
  }
}

void AnalyticsManager::OnSetProperty(const std::string& key, const std::string& value) {
  if (!IsInit || !analytics_) return;
  try {
    analytics_->SetUserProperty(key, value);
  } catch (...) {
  }
}

void AnalyticsManager::LogAttributionEvent(const std::string& name) {
  if (analytics_) analytics_->TrackAttribution(name, {});
}

void AnalyticsManager::LogImpression(const std::vector<AnalyticsParameter>& parameters,
                                     const std::map<std::string, std::string>& revenue) {
  if (!analytics_) return;
  try {
    // One try covers both calls, so if the first throws, the attribution call is skipped as well.
    analytics_->LogEvent("ad_impression", parameters);
    analytics_->TrackAttribution("ad_revenue", revenue);
  } catch (...) {
  }
}

void AnalyticsManager::videoAds(const std::string& placement, int totalLevel) {
  if (placement.empty()) return;
  LogEvent("videoAds", {{"location", placement}, {"level", std::to_string(totalLevel)}});
}

void AnalyticsManager::iapPurchased(const std::string& productId, int dayLogin, int heroId, int totalLevel) {
  // Goes out even before initialisation, whereas the event after it is dropped until IsInit is
  // set.
  LogAttributionEvent("in_app_purchase");
  LogEvent("iapPurchased", {{"item_id", productId},
                            {"dayLogin", std::to_string(dayLogin)},
                            {"hero_id", std::to_string(heroId)},
                            {"level", int64_t{totalLevel}}});
}

void AnalyticsManager::spend_virtual_currency(const std::string& itemId, int value, const std::string& location) {
  LogEvent("spend_virtual_currency",
           {{"action", ""}, {"itemsID", itemId}, {"value", std::to_string(value)}, {"location", location}});
}

void AnalyticsManager::earn_virtual_currency(const std::string& itemId, int value, const std::string&,
                                             const std::string& location) {
  // Each gain drops the pending send and starts the one-second wait afresh, so a burst is logged
  // together: 10 and then 5 of one item at one location, half a second apart, become a single
  // event with the value 15.
  CancelInvoke();
  isInitEarnDic = true;
  auto place = std::find_if(earnDic.begin(), earnDic.end(), [&](auto& p) { return p.first == location; });
  if (place == earnDic.end()) place = earnDic.insert(earnDic.end(), {location, {}});
  auto entry = std::find_if(place->second.begin(), place->second.end(), [&](auto& e) { return e.itemId == itemId; });
  if (entry != place->second.end())
    entry->value += value;
  else
    place->second.push_back({itemId, value});
  Invoke("OnEarnLogEvent", 1, [this] { OnEarnLogEvent(); });
}

void AnalyticsManager::OnEarnLogEvent() {
  for (auto& [location, entries] : earnDic)
    for (auto& entry : entries) {
      // Sent entries stay in the list with the value 0, so this passes over whatever has gained
      // nothing since the last send.
      if (entry.value <= 0) continue;
      LogEvent(
          "earn_virtual_currency",
          {{"action", ""}, {"itemsID", entry.itemId}, {"value", std::to_string(entry.value)}, {"location", location}});
      // Reset after logging, so that a further flush, from the timer, a pause or OnDisable, does
      // not report the same gain twice.
      entry.value = 0;
    }
}

void AnalyticsManager::OnDisable() {
  // Sends what is still waiting for the timer, which may not get to run once the component is
  // disabled. The flag skips this when nothing was ever earned.
  if (isInitEarnDic) OnEarnLogEvent();
}

void AnalyticsManager::OnApplicationPause(bool) {
  // The argument is ignored, so leaving and returning both flush; on the return there is nothing
  // to send unless something was earned in between.
  if (isInitEarnDic) OnEarnLogEvent();
}

void AnalyticsManager::winrate(int level, int chapter, bool won, int difficulty) {
  // Chapters count 15 levels each, so level 3 of chapter 2 is logged as 33. Any difficulty other
  // than 0 counts as "hard".
  LogEvent("winrate", {{"level", std::to_string(level + 15 * chapter)},
                       {"status", won ? "win" : "lose"},
                       {"dif", difficulty != 0 ? "hard" : "easy"},
                       {"firstWinCount", ""}});
}

void AnalyticsManager::winrate_bossmode(int chapter, int difficulty) {
  // The status is fixed, so callers should report only wins here; the level sent is the chapter
  // number itself.
  LogEvent("winrate_bossmode", {{"level", std::to_string(chapter)},
                                {"status", "win"},
                                {"dif", difficulty != 0 ? "hard" : "easy"},
                                {"firstWinCount", ""}});
}

void AnalyticsManager::winrate_tournament(int roundCurrent, bool won) {
  LogEvent("winrate_tournament", {{"level", RoundName(roundCurrent)}, {"status", won ? "win" : "lose"}});
}

}  // namespace skyrend
