/*
 * Checks how AnalyticsManager turns game calls into logged events and how RemoteConfig reads typed
 * values from server strings. The fixture puts the manager on a node of a real engine scene and
 * hands it two fakes: one flattens an event to a line of text, the other holds a fetch back until
 * it is polled. StartAnalytics has to run as a routine and find its dependency available before
 * events go out, so tests start it first, then pass time by stepping the engine and compare the
 * collected lines. The last test builds a RemoteConfig directly, without an engine.
 */
#include <gtest/gtest.h>

#include "core/services/analytics_manager.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace skyrend {
namespace {

struct FakeAnalytics final : AnalyticsService {
  Dependency dependency = Dependency::Available;
  std::vector<std::string> events;
  Dependency CheckDependencies() override { return dependency; }
  void SetCollectionEnabled(bool) override {}
  void SetUserId(const std::string&) override {}
  void SetUserProperty(const std::string&, const std::string&) override {}
  void SetSessionTimeout(int) override {}
  // Writes the name and then name=value pairs in parameter order, so a test can compare whole
  // events as strings. A value that is not a string must be an int64_t, or std::get throws.
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
    std::string line = name;
    for (auto& p : parameters)
      line += " " + p.name + "=" +
              (std::holds_alternative<std::string>(p.value) ? std::get<std::string>(p.value)
                                                            : std::to_string(std::get<int64_t>(p.value)));
    events.push_back(line);
  }
  void TrackAttribution(const std::string&, const std::map<std::string, std::string>&) override {}
};

struct FakeRemote final : RemoteConfigService {
  std::map<std::string, std::string> values;
  FetchInfo info{FetchStatus::Success};
  std::function<void(TaskEnd)> pending;
  // The callback is kept, not run, so a fetch stays open until Poll(). Poll() empties pending
  // before it calls, so a second poll does not complete the same fetch again.
  void Fetch(std::function<void(TaskEnd)> done) override { pending = std::move(done); }
  void Poll() override {
    if (pending) std::exchange(pending, nullptr)(TaskEnd::Completed);
  }
  void Activate() override {}
  FetchInfo Info() const override { return info; }
  std::optional<std::string> Get(const std::string& key) const override {
    auto it = values.find(key);
    return it == values.end() ? std::nullopt : std::optional(it->second);
  }
};

struct AnalyticsFixture : ::testing::Test {
  engine::Engine engine{engine::Platform{}};
  FakeAnalytics service;
  FakeRemote remote;
  AnalyticsManager* manager = nullptr;
  void SetUp() override {
    engine.RegisterScene(0, "Boot", [](engine::Scene&) {});
    engine.LoadScene(0);
    engine.Step();
    manager = &engine.activeScene()->CreateRoot("analytics").Add<AnalyticsManager>();
    manager->UseServices(&service, &remote);
  }
  void Start() {
    manager->StartRoutine(manager->StartAnalytics());
    engine.Step();
    // Drops what start-up itself logs, such as the login event, so that tests compare just their
    // own events.
    service.events.clear();
  }
  void Run(double seconds) {
    // Counts 60 steps to a second. The added 0.5 rounds to the nearest step: 0.9 seconds is 54
    // steps even if the product lands just below 54.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Step();
  }
};

TEST_F(AnalyticsFixture, EarningsAreSummedPerPlaceAndItemAndSentASecondAfterTheLast) {
  Start();
  manager->earn_virtual_currency("coin", 10, "", "Win");
  Run(0.5);
  manager->earn_virtual_currency("coin", 20, "", "Win");
  manager->earn_virtual_currency("gem", 1, "", "Win");
  manager->earn_virtual_currency("coin", 5, "", "Shop");
  // Now 1.4 seconds after the first earning but 0.9 after the last: the later earnings restarted
  // the wait.
  Run(0.9);
  EXPECT_TRUE(service.events.empty());
  Run(0.2);
  EXPECT_EQ(service.events, (std::vector<std::string>{
                                "earn_virtual_currency action= itemsID=coin value=30 location=Win",
                                "earn_virtual_currency action= itemsID=gem value=1 location=Win",
                                "earn_virtual_currency action= itemsID=coin value=5 location=Shop",
                            }));
  manager->earn_virtual_currency("coin", 7, "", "Win");
  manager->OnApplicationPause(true);  // sent at the pause, not a second later
  EXPECT_EQ(service.events.back(), "earn_virtual_currency action= itemsID=coin value=7 location=Win");
  // The wait that the pause cut short must not send the earning again: three events from before
  // and this one make four.
  Run(2);
  EXPECT_EQ(service.events.size(), 4u);
}

TEST_F(AnalyticsFixture, NothingIsSentBeforeTheServiceIsReadyNorLater) {
  service.dependency = AnalyticsService::Dependency::Pending;
  manager->StartRoutine(manager->StartAnalytics());
  manager->Play_Level(4, 2);
  manager->earn_virtual_currency("coin", 10, "", "Win");
  // Longer than the one-second wait, so the earnings fall due while the service is still pending
  // and are dropped, not queued.
  Run(1.5);
  service.dependency = AnalyticsService::Dependency::Available;
  Run(0.1);
  manager->Play_Level(4, 2);
  manager->videoAds("", 3);
  manager->winrate(1, 0, true, 2);
  EXPECT_EQ(service.events,
            (std::vector<std::string>{"login", "Play_Level_34", "winrate level=1 status=win dif=hard firstWinCount="}));
}

TEST_F(AnalyticsFixture, RemoteValuesFallBackToTheirDefaults) {
  manager->StartRoutine(manager->StartAnalytics());
  RemoteConfig& config = *manager->remote;
  remote.values = {{"test_iap", "2"}, {"time_show_inter", "soon"}, {"lock_feature", "1"}, {"base_coin_win", "900"}};
  // Before analytics is ready: built-in defaults.
  manager->IsInit = false;
  EXPECT_EQ(config.base_CoinWin(), 1500);
  EXPECT_TRUE(config.isTest_IAP());
  EXPECT_FLOAT_EQ(config.HP_NPC_RATE(), 0.1f);
  manager->IsInit = true;
  EXPECT_EQ(config.base_CoinWin(), 900);
  EXPECT_FALSE(config.isTest_IAP());      // only exactly 1 is true
  EXPECT_EQ(config.TimeShowInter(), 60);  // not a number
  EXPECT_EQ(config.xCoin_Win(), 200);     // not defined by the server
  EXPECT_FALSE(config.isLockFeature());
  EXPECT_EQ(config.StorePageLink(), "market://details?id=com.tesk.durvok.kelmar.oravet.fight");
  // An id that is present but malformed gives an empty link, while a missing one gives the
  // built-in id.
  remote.values["app_id_android"] = "x; rm -rf /";
  EXPECT_EQ(config.StorePageLink(), "");
}

TEST_F(AnalyticsFixture, AThrottledFetchStillInitialises) {
  // The fake still ends the fetch with TaskEnd::Completed, so the failure shows only in Info().
  remote.info = {RemoteConfigService::FetchStatus::Failure, RemoteConfigService::FailureReason::Throttled};
  std::vector<std::string> lines;
  engine::Log::SetSink([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
  Start();
  // The sink captures lines by reference, so it is taken out before the vector goes out of scope.
  engine::Log::SetSink(nullptr);
  EXPECT_TRUE(manager->remote->IsInit);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](auto& l) { return l.starts_with("Fetch throttled until "); }));
}

}  // namespace
}  // namespace skyrend

namespace skyrend {
namespace {

// What the server sends is outside input: a value that does not fit its type falls back like one that does not read.
TEST(RemoteValuesFromOutside, NonFiniteOrOutOfRangeNumbersFallBack) {
  struct Remote final : RemoteConfigService {
    std::map<std::string, std::string> values;
    void Fetch(std::function<void(TaskEnd)>) override {}
    void Poll() override {}
    void Activate() override {}
    FetchInfo Info() const override { return {}; }
    std::optional<std::string> Get(const std::string& key) const override { return values.at(key); }
  } remote;
  // The first two read as floats but are not finite; 4294967297 is 2^32 + 1, which would become 1
  // if cut to 32 bits.
  remote.values = {{"hp_npc_rate", "nan"}, {"hit_npc_rate", "inf"}, {"base_coin_win", "4294967297"}};
  RemoteConfig config(&remote, [] { return true; });
  EXPECT_FLOAT_EQ(config.HP_NPC_RATE(), 0.1f);
  EXPECT_FLOAT_EQ(config.HIT_NPC_RATE(), 0.03f);
  EXPECT_EQ(config.base_CoinWin(), 1500);  // not 1
}

}  // namespace
}  // namespace skyrend
