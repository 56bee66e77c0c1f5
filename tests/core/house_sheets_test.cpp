/*
 * Tests the in-game advert card and store sheet together with the gateways that open them. The
 * fixture puts the services and the sheets on the persistent scene and connects them, then the
 * tests request a video or a purchase and watch both the node on the canvas and the answers.
 * Unscripted, the card runs on its own count and the sheet stays open; scripted, the set behaviour
 * decides.
 */
#include <gtest/gtest.h>

#include "core/services/ads_manager.h"
#include "core/services/house_sheets.h"
#include "core/services/in_app_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/engine.h"
#include "engine/locale/localization.h"
#include "engine/scene/node.h"

namespace skyrend {
namespace {

// The house advert card and store sheet, as a player meets them: the card counts down and pays only at its end; the
// sheet waits for an answer, and a scripted run answers by itself.
struct HouseFixture : ::testing::Test {
  engine::Engine engine{engine::Platform{.assetRoot = "assets"}};
  AdsManager* ads = nullptr;
  InAppManager* store = nullptr;
  HouseSheets* sheets = nullptr;
  void SetUp() override {
    // The canvas and the texts are set up before the sheets are created.
    engine::CanvasOf(engine);
    engine::LocalizationOf(engine).Load(engine.resources());
    engine.RegisterScene(0, "Boot", [](engine::Scene&) {});
    engine.LoadScene(0);
    engine.Step();
    auto& services = engine.persistentScene().CreateRoot("Services");
    ads = &services.Add<AdsManager>();
    store = &services.Add<InAppManager>();
    store->ListSkuCurrent = {"gems_1"};
    sheets = &services.CreateChild("HouseSheets").Add<HouseSheets>();
    // Connects the sheets to the local services before the engine runs on, so that later requests
    // show up on the canvas.
    sheets->Serve(*ads->localService(), *store->localService());
    Run(1);
  }
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Step();
  }
  // Looks the card up by name on each call and finds it while hidden too, which lets a test check
  // that it has closed. The canvas is used unchecked, so this works only after SetUp.
  engine::Node* Card() { return engine.persistentScene().FindRoot("HouseSheets.canvas")->Find("HouseAdCard"); }
  engine::Node* Sheet() { return engine.persistentScene().FindRoot("HouseSheets.canvas")->Find("HouseStoreSheet"); }
};

TEST_F(HouseFixture, TheCardPaysOnlyWhenItsCountEnds) {
  std::vector<bool> answers;
  ads->ShowRewardBasedVideo("BuyLife", [&](bool ok) { answers.push_back(ok); });
  ASSERT_TRUE(Card()->activeSelf());
  // Four seconds are within the count; the next wait brings it to 5.5, past its end.
  Run(4);
  EXPECT_TRUE(answers.empty());
  Run(1.5);
  EXPECT_FALSE(Card()->activeSelf());
  EXPECT_EQ(answers, (std::vector<bool>{true}));

  ads->localService()->scripted = true;
  ads->localService()->behaviour = LocalAdService::Behaviour::CloseEarly;
  Run(1);
  ads->ShowRewardBasedVideo("BuyLife", [&](bool ok) { answers.push_back(ok); });
  Run(6);
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST_F(HouseFixture, TheSheetWaitsForThePlayerUnlessScripted) {
  std::vector<bool> answers;
  store->PurchaseProduct("gems_1", [&](bool ok) { answers.push_back(ok); });
  Run(3);
  EXPECT_TRUE(Sheet()->activeSelf());
  EXPECT_TRUE(answers.empty());
  store->localService()->scripted = true;
  store->localService()->behaviour = LocalStoreService::Behaviour::Cancel;
  store->PurchaseProduct("gems_1", [&](bool ok) { answers.push_back(ok); });  // refused: one at a time
  // The only answer is the refusal of the second request. Switching to scripted does not answer
  // the sheet that was already open.
  EXPECT_EQ(answers, (std::vector<bool>{false}));
}

}  // namespace
}  // namespace skyrend
