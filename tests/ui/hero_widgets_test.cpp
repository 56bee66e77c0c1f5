/*
 * Checks the hero figure and the locked roster cell on real nodes under a canvas. The fixture
 * first loads the tables and the save, then each test adds a widget, shows a hero by number and
 * reads back the skin, timers, texts or fill it ended up with.
 */
#include "core/catalogue/config_hero_data.h"
#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/node.h"
#include "menus.h"
#include "ui/heroes/hero_cells.h"
#include "ui/heroes/hero_ui_manager.h"

namespace skyrend::testing {
namespace {

/// The menus with the foundation loaded from the compiled tables, as after start-up.
struct HeroWidgets : Menus {
  HeroWidgets() {
    bool loaded = false;
    Foundation::I().LoadTables([&] { loaded = true; }, [](const std::string&) {});
    // Loading may take several steps, so the engine runs until the callback has fired, for 20
    // steps at most.
    for (int i = 0; i < 20 && !loaded; ++i) engine.Step();
    Foundation::I().LoadSaveGameData();
  }
  engine::Node& OnCanvas(const char* name) {
    engine::Node& node = engine::Canvas::CreateRoot(*engine.activeScene(), name).CreateChild(name);
    node.Add<engine::RectTransform>().Pin({0.5f, 0.5f}, {300, 400});
    return node;
  }
};

TEST_F(HeroWidgets, AFigureTakesItsFormsSkin) {
  HeroUIManager& figure = OnCanvas("hero").Add<HeroUIManager>();
  engine.Step();
  figure.OnShow(0);
  EXPECT_EQ(figure.shownSkin(), "rivan_0");
  EXPECT_EQ(figure.heroUI->state().Current(0)->animation().name, "idle_3_1");
  figure.OnShowRank(15, 0);  // every form of every hero is painted: each shows its own
  EXPECT_EQ(figure.shownSkin(), "zephine_0");
  // The skin's suffix is the form. OnShowRank is given the form as its second argument, while
  // OnShowRankMax picks the highest itself, which is 2 for hero 1.
  figure.OnShowRankMax(1);
  EXPECT_EQ(figure.shownSkin(), "sayelle_2");
}

TEST_F(HeroWidgets, EveryShowAddsASkillTimerThatRenewsItselfUntilTheFigureIsDisabled) {
  engine::Node& node = OnCanvas("hero");
  HeroUIManager& figure = node.Add<HeroUIManager>();
  figure.isPlayAnimSkill = true;
  engine.Step();
  // Timers add up instead of replacing one another, so three showings leave three pending.
  for (int i = 0; i < 3; ++i) figure.OnShow(0);
  EXPECT_FALSE(figure.animSkills.empty());
  EXPECT_EQ(figure.pendingSkillTimers(), 3);
  Seconds(12);  // each fires once and schedules its next
  EXPECT_EQ(figure.pendingSkillTimers(), 3);
  // A timer that schedules its successor would run on for a figure nobody sees, so disabling the
  // node has to drop them all.
  node.SetActive(false);
  EXPECT_EQ(figure.pendingSkillTimers(), 0);
}

TEST_F(HeroWidgets, ALockedRosterCellCountsTowardsUnlockAndShowsTheArrowOnlyWhenFull) {
  engine::Node& node = OnCanvas("cell");
  ShopItem& cell = node.Add<ShopItem>();
  auto part = [&](const char* name) -> engine::Node& { return node.CreateChild(name); };
  cell.objLock = &part("lock");
  cell.objArrowUpgrade = &part("arrow");
  cell.img_progressFragment = &part("bar").Add<engine::Image>();
  cell.txt_progress = &part("count").Add<engine::Text>();
  // Hero 1 unlocks at 10 fragments. Holding 4 gives "4/10", a bar at 0.4 and no arrow; 6 more fill
  // it exactly, which already counts as full.
  DataManager::I().AddFragment(1, 4, "cheat");
  cell.OnShow(1);
  EXPECT_TRUE(cell.objLock->activeSelf());
  EXPECT_EQ(cell.txt_progress->text, "4/10");
  EXPECT_FLOAT_EQ(cell.img_progressFragment->fillAmount, 0.4f);
  EXPECT_FALSE(cell.objArrowUpgrade->activeSelf());
  DataManager::I().AddFragment(1, 6, "cheat");
  cell.OnShow(1);
  EXPECT_TRUE(cell.objArrowUpgrade->activeSelf());
  EXPECT_EQ(cell.img_progressFragment->spriteName(), "ui/bar_fill_gold");
}

}  // namespace
}  // namespace skyrend::testing
