/*
 * Tests the advert and purchase gateways against their local services, which play adverts and
 * answer purchases without a network. Each test sets how the local service behaves, asks for
 * something, and runs the engine for some seconds so that cards close, loads retry and answers
 * arrive. The waits are part of the checks, because cooldowns and retries are counted in that
 * time.
 */
#include <gtest/gtest.h>

#include "core/services/ads_manager.h"
#include "core/services/analytics_manager.h"
#include "core/services/in_app_manager.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace skyrend {
namespace {

struct GatewayFixture : ::testing::Test {
  engine::Engine engine{engine::Platform{}};
  AdsManager* ads = nullptr;
  InAppManager* iap = nullptr;
  int rewardedVideos = 0;
  void SetUp() override {
    engine.RegisterScene(0, "Boot", [](engine::Scene&) {});
    engine.LoadScene(0);
    engine.Step();
    auto& root = engine.activeScene()->CreateRoot("services");
    ads = &root.Add<AdsManager>();
    ads->onVideoRewarded = [this] { ++rewardedVideos; };
    iap = &root.Add<InAppManager>();
    // The product list is set before the engine runs on, and the second that follows lets the
    // first adverts load.
    iap->ListSkuCurrent = {"gems_1"};
    Run(1);
  }
  // Counts sixty steps to a second; adding 0.5 rounds to the nearest step where the cast alone
  // would cut down.
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Step();
  }
};

TEST_F(GatewayFixture, InterstitialsArePacedAndTheRemoveAdsPurchaseStopsThem) {
  int shown = 0;
  auto counter =
      ads->service().OnDisplayed.Connect([&](AdService::Kind k) { shown += k == AdService::Kind::Interstitial; });
  ads->ShowIS("PopupWin");
  Run(6);  // the card plays out and a new one loads two seconds after it closes
  ads->ShowIS("PopupWin");
  EXPECT_EQ(shown, 1);  // within the cooldown
  Run(60);
  ads->ShowIS("PopupWin");
  EXPECT_EQ(shown, 2);
  // Outlasts the cooldown, so the refusal that follows can come only from the purchase mark.
  Run(70);
  engine.store().SetInt("OnBuyPackRemoveAds", 1);
  ads->ShowIS("PopupWin");
  EXPECT_EQ(shown, 2);
}

TEST_F(GatewayFixture, ARewardedVideoAnswersOnceWithWhetherItWasWatched) {
  std::vector<bool> answers;
  ads->ShowRewardBasedVideo("BuyLife", [&](bool ok) { answers.push_back(ok); });
  EXPECT_FALSE(engine.hasFocus);  // the card takes the focus
  Run(6);
  EXPECT_EQ(answers, (std::vector<bool>{true}));
  EXPECT_EQ(rewardedVideos, 1);
  EXPECT_GT(ads->timeShowInter(), 50);  // a paid video also delays the next interstitial

  ads->localService()->behaviour = LocalAdService::Behaviour::CloseEarly;
  Run(1);
  ads->ShowRewardBasedVideo("BuyLife", [&](bool ok) { answers.push_back(ok); });
  Run(6);
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  // Closing early answers false and is not counted as a rewarded video.
  EXPECT_EQ(rewardedVideos, 1);
}

TEST_F(GatewayFixture, WithoutAdvertsAVideoAnswersFalseAtOnceAndInterstitialsStopRetrying) {
  auto* local = ads->localService();
  local->behaviour = LocalAdService::Behaviour::NoFill;
  ads->ShowIS("PopupWin");  // uses the loaded one
  Run(3);
  std::vector<bool> answers;
  ads->ShowRewardBasedVideo("BuyLife", [&](bool ok) { answers.push_back(ok); });
  Run(1);
  ads->ShowRewardBasedVideo("BuyLife", [&](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(answers.back(), false);
  // The waits between loads double from 2 to 64 seconds, 126 in all; the further 70 leave room for
  // the last failure.
  Run(2 + 4 + 8 + 16 + 32 + 64 + 70);
  local->behaviour = LocalAdService::Behaviour::WatchToEnd;
  // Adverts are to be had again now, which separates a gateway that has given up from one still
  // waiting for its next try.
  Run(200);
  EXPECT_FALSE(ads->HasInter());     // seven failures in a row: no more interstitial loads this run
  EXPECT_TRUE(ads->IsVideoReady());  // rewarded loads never stop retrying
}

TEST_F(GatewayFixture, OnePurchaseAtATimeAnsweredAfterTheFocusReturns) {
  std::vector<std::string> log;
  iap->onPurchased = [&](const std::string& id) { log.push_back("counted " + id); };
  EXPECT_EQ(iap->GetPrice("gems_1", "$9"), "$0.99");
  // A product the store does not know shows the fallback price handed in.
  EXPECT_EQ(iap->GetPrice("unknown", "$9"), "$9");
  iap->PurchaseProduct("gems_1", [&](bool ok) { log.push_back(ok ? "first paid" : "first refused"); });
  iap->PurchaseProduct("gems_1", [&](bool ok) { log.push_back(ok ? "second paid" : "second refused"); });
  iap->PurchaseProduct("unknown", [&](bool ok) { log.push_back(ok ? "third paid" : "third refused"); });
  Run(2);
  // The two refusals come within the calls themselves, ahead of the first purchase, which is still
  // under way. When that one is paid, onPurchased runs before the buyer's own callback.
  EXPECT_EQ(log, (std::vector<std::string>{"second refused", "third refused", "counted gems_1", "first paid"}));
  iap->localService()->behaviour = LocalStoreService::Behaviour::Cancel;
  iap->PurchaseProduct("gems_1", [&](bool ok) { log.push_back(ok ? "paid" : "cancelled"); });
  Run(2);
  EXPECT_EQ(log.back(), "cancelled");
  // Four earlier lines and the cancelled one: a cancelled purchase is never passed to onPurchased.
  EXPECT_EQ(log.size(), 5u);
}

}  // namespace
}  // namespace skyrend
