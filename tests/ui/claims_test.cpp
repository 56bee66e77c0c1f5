/*
 * Checks how claimed coins and gems reach the balance piece by piece while they fly in. The tests
 * load the tables and the save, start claims through DialogManager, step time and read the balance
 * back. The last one destroys the engine mid-flight and starts another on the same disk, to show
 * that the part still in the air is kept as a debt.
 */
#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "engine/scene/node.h"
#include "menus.h"

namespace skyrend::testing {
namespace {

// A loaded player, as the menus see one after start-up.
void BootPlayer(engine::Engine& engine) {
  Foundation& foundation = Foundation::I();
  bool loaded = false;
  // The loaded callback may come some steps later, so the loop gives it up to 20 steps before the
  // save is read.
  foundation.LoadTables([&] { loaded = true; }, [](const std::string&) {});
  for (int i = 0; i < 20 && !loaded; ++i) engine.Step();
  foundation.LoadSaveGameData();
}

struct Claims : Menus {
  Claims() { BootPlayer(engine); }
  DataManager& data() { return DataManager::I(); }
};

TEST_F(Claims, PiecesSplitTheValueAndTheLastCarriesTheRemainder) {
  struct Case {
    int value;
    std::vector<int> pieces;
  };
  // Ten pieces of value / 10, the last taking the rest: 25 gives nine of 2 and one of 7. Below ten
  // there is one piece for each unit. Zero or less gives no pieces, and the closing callback
  // doesn't run either.
  const Case cases[] = {{25, {2, 2, 2, 2, 2, 2, 2, 2, 2, 7}},
                        {11, {1, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
                        {10, std::vector<int>(10, 1)},
                        {3, {1, 1, 1}},
                        {0, {}},
                        {-4, {}}};
  for (const Case& c : cases) {
    std::vector<int> landed;
    int before = data().zeni(), all = 0;
    DialogManager::I().OnClaimCoin(
        c.value, "test", {600, 500}, {100, 40},
        [&] {
          // The piece is already in the balance when this runs, so the growth since the previous
          // reading is its share.
          landed.push_back(data().zeni() - before);
          before = data().zeni();
        },
        [&] { ++all; });
    Seconds(1.6);
    EXPECT_EQ(landed, c.pieces) << c.value;
    EXPECT_EQ(all, c.pieces.empty() ? 0 : 1) << c.value;
  }
}

TEST_F(Claims, TwoClaimsInFlightEachPayTheirOwn) {
  const int coins = data().zeni(), gems = data().diamond();
  DialogManager::I().OnClaimCoin(37, "a", {600, 500}, {100, 40});
  Seconds(0.5);
  DialogManager::I().OnClaimDiamond(12, "b", {600, 500}, {300, 40});
  Seconds(2);
  EXPECT_EQ(data().zeni(), coins + 37);
  EXPECT_EQ(data().diamond(), gems + 12);
  EXPECT_TRUE(data().owedRewards.Empty());
}

// Leaving mid-flight: the pieces that landed are paid, the rest is owed and the next start pays it, once.
TEST(ClaimCut, IsPaidInFullAtTheNextStartAndOnlyOnce) {
  // Declared outside the block so that it outlives the first engine and carries the save and the
  // debt to the second.
  engine::MemoryStorage disk;
  int coins = 0, paidSoFar = 0;
  {
    engine::Engine engine{engine::Platform{.storage = &disk, .assetRoot = "assets", .seed = 3}};
    engine.RegisterScene(1, "Menu", [](engine::Scene&) {});
    engine.LoadScene(1);
    engine.Step();
    BootPlayer(engine);
    coins = DataManager::I().zeni();
    DialogManager::I().OnClaimCoin(25, "win", {600, 500}, {100, 40});
    for (int i = 0; i < 66; ++i) engine.Step();  // a few pieces have landed; the store commits each step
    paidSoFar = DataManager::I().zeni() - coins;
  }  // killed mid-flight
  EXPECT_GT(paidSoFar, 0);
  EXPECT_LT(paidSoFar, 25);

  engine::Engine restarted{engine::Platform{.storage = &disk, .assetRoot = "assets", .seed = 4}};
  restarted.RegisterScene(1, "Menu", [](engine::Scene&) {});
  restarted.LoadScene(1);
  restarted.Step();
  BootPlayer(restarted);
  EXPECT_EQ(DataManager::I().zeni(), coins + 25);
  // Start-up has settled the debt by now, so settling again must add nothing.
  DataManager::I().owedRewards.SettleAll();
  EXPECT_EQ(DataManager::I().zeni(), coins + 25);
}

}  // namespace
}  // namespace skyrend::testing
