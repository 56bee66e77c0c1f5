/*
 * Checks what is laid over or beside the menus: balloons, tutorial steps, how-to-play pages,
 * shaped texts and backdrops. The Guided fixture builds a tutorial by hand. Its overlay moves the
 * button of the current step out of its row into a node of its own, then returns it to the
 * recorded place when the step ends or the overlay is disabled. Whether it runs at all depends on
 * a number in the settings store, kept under the overlay's view name.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/locale/localization.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "menus.h"
#include "ui/dialogs/tool_tip.h"
#include "ui/tutorial/tutorial_view.h"
#include "ui/tutorial/tutorial_view1.h"
#include "ui/views/view_manager.h"
#include "ui/widgets/menu_widgets.h"
#include "ui/widgets/top_ui_menu.h"

namespace skyrend::testing {
namespace {

TEST(Balloons, GoAboveLowPointsWithThePointerFlippedAndItemsStayOnScreen) {
  struct Case {
    BalloonPlace (*place)(engine::Vec2);
    engine::Vec2 point;
    engine::Vec2 anchored;
    bool flipped;
  };
  // A text balloon sits 80 below its point, or 100 above it when the point is low: -250 goes down
  // to -330, but -300 goes up to -200. Item balloons use 60 below and 75 above, and their x is
  // held between -555 and 555, so -900 becomes -555.
  const Case cases[] = {
      {PlaceTextBalloon, {10, -300}, {10, -200}, true},
      {PlaceTextBalloon, {10, -250}, {10, -330}, false},
      {PlaceItemBalloon, {-900, 0}, {-555, -60}, false},
      {PlaceItemBalloon, {700, -260}, {555, -185}, true},
  };
  for (const Case& c : cases) {
    BalloonPlace at = c.place(c.point);
    EXPECT_EQ(at.anchored, c.anchored) << c.point.x << "," << c.point.y;
    EXPECT_EQ(at.flipped, c.flipped) << c.point.x << "," << c.point.y;
  }
}

TEST_F(Menus, ItemBalloonShowsTheTierOfAStoneAndClosesOnItsTimer) {
  int hidden = 0;
  ToolTipItem& tip = *DialogManager::I().ShowToolTipItem(
      {640, 700}, {CurrencyType::STONE, 3, 3}, [&] { ++hidden; }, 2);
  EXPECT_EQ(tip.imgIcon->spriteName(), "ui/stone_3");
  EXPECT_EQ(tip.txtValue->text, "x3");
  // The third field is the stone's tier, which chose ui/stone_3 above. With -1 there is no tier,
  // and the currency's general icon is used.
  EXPECT_EQ(tip.GetIcon({CurrencyType::STONE, 1, -1}), tip.spriteItems[static_cast<int>(CurrencyType::STONE)]);
  // The balloon was given 2 seconds, so it is checked just before and just after that moment.
  Seconds(1.9);
  EXPECT_TRUE(tip.isShow);
  Seconds(0.2);
  EXPECT_FALSE(tip.isShow);
  EXPECT_EQ(hidden, 1);
}

// Every template of this floor builds its layout and finds each node it binds.
TEST_F(Menus, EveryMenuTemplateBuildsItsLayoutCleanly) {
  engine::Node& holder = engine::Canvas::CreateRoot(*engine.activeScene(), "holder");
  engine::Log::ClearErrors();
  for (const std::string& name : engine::Templates::Names()) {
    // Finding the text at position 0 makes this a prefix test, which leaves out templates that are
    // not user interface.
    if (name.rfind("ui/", 0) == 0) {
      EXPECT_NE(engine::Instantiate(name, holder), nullptr) << name;
    }
  }
  TopUIMenu::Create(holder);
  EXPECT_EQ(engine::Log::Errors(), std::vector<std::string>{});
}

// A host with two buttons under a row, and an overlay that lifts them one at a time.
struct Guided : Menus {
  // Members are initialised in the order written, after the engine in the base class, so a parent
  // must stay above its children here.
  engine::Node& host = engine.activeScene()->CreateRoot("host");
  engine::Node& row = host.CreateChild("row");
  engine::Node& first = row.CreateChild("first");
  engine::Node& second = row.CreateChild("second");
  engine::Node& overlayNode = host.CreateChild("overlay");
  engine::Node& lifted = overlayNode.CreateChild("lifted");
  TutorialView1& overlay = overlayNode.Add<TutorialView1>();

  Guided() {
    overlayNode.Add<engine::RectTransform>();
    overlay.viewname = "MenuView";
    overlay.tfShowTuts = {&first, &second};
    overlay.objMessages = {&lifted.CreateChild("msg0"), &lifted.CreateChild("msg1")};
    overlay.tfParent = &lifted;
    // Called once the targets are set and while they still stand in their row, because these are
    // the places they go back to.
    overlay.RecordPlaces();
  }
  int Key() { return engine.store().GetInt("MenuView", 0); }
};

TEST_F(Guided, AnArmedOverlayCountsAsDoneFromItsFirstStepAndPutsEverythingBack) {
  engine.store().SetInt("MenuView", TutorialView1::kArmed);
  overlay.OnShow();
  Seconds(0.2);
  EXPECT_EQ(Key(), TutorialView1::kDone);
  EXPECT_EQ(first.parent(), &lifted);
  EXPECT_TRUE(overlay.isTutorialRunning);
  overlay.OnNextTutorial.Emit();
  Seconds(0.2);
  EXPECT_EQ(first.parent(), &row);
  EXPECT_EQ(first.SiblingIndex(), 0);
  EXPECT_EQ(second.parent(), &lifted);
  overlayNode.SetActive(false);  // the host is put away mid-step
  EXPECT_EQ(second.parent(), &row);
  // The index matters as much as the parent: the button must return behind its sibling, not merely
  // to the row.
  EXPECT_EQ(second.SiblingIndex(), 1);
  EXPECT_FALSE(overlay.isTutorialRunning);
}

TEST_F(Guided, AnOverlayNotArmedStaysAwayAndAStepWithNothingToPressEndsIt) {
  overlay.OnShow();
  EXPECT_FALSE(overlayNode.activeSelf());
  EXPECT_EQ(Key(), TutorialView1::kDone);  // it was up when its host asked, so it counts as seen

  engine.store().SetInt("MenuView", TutorialView1::kArmed);
  // A step whose button is inactive could not be completed by a press, so the overlay closes
  // itself instead of waiting.
  first.SetActive(false);
  overlay.OnShow();
  Seconds(0.2);
  EXPECT_FALSE(overlayNode.activeSelf());
  EXPECT_EQ(first.parent(), &row);
}

TEST_F(Menus, HowToPlayPagesGoRoundBothWays) {
  ViewManager::SwitchView(ViewIndex::TutorialView);
  Steps(2);
  auto* pages = dynamic_cast<TutorialView*>(ViewManager::CurrentView());
  ASSERT_NE(pages, nullptr);
  ASSERT_EQ(pages->tutorialStep.size(), 4u);
  // Going back from page 0 wraps to page 3, and going on from page 3 wraps to page 0.
  pages->OnPre();
  EXPECT_EQ(pages->currentStep, 3);
  EXPECT_TRUE(pages->tutorialStep[3]->activeSelf());
  EXPECT_FALSE(pages->tutorialStep[0]->activeSelf());
  pages->OnNext();
  EXPECT_EQ(pages->currentStep, 0);
}

TEST_F(Menus, LocalizedTextsTakeTheirCaseAndLineBreaks) {
  // Once the JSON is parsed the text holds a backslash and an n, not a line break. isNewLine turns
  // that pair into a real break; without it both characters stay. ABC raises all letters, Abc just
  // the first.
  engine::LocalizationOf(engine).LoadJson(R"({"Two.Lines": {"English": "ready\\nfight"}})");
  LocalizeMono mono{nullptr, "Two.Lines", LocalizeMono::TypeText::ABC, true};
  EXPECT_EQ(mono.Shaped(engine), "READY\nFIGHT");
  mono.isNewLine = false;
  mono.typeText = LocalizeMono::TypeText::Abc;
  EXPECT_EQ(mono.Shaped(engine), "Ready\\nfight");
}

TEST_F(Menus, BackdropBeyondTheListHidesEveryPanel) {
  UI2DManager& backdrops = UI2DManager::I();
  engine::Node& scene = engine.activeScene()->CreateRoot("backdrops");
  // A missing panel is a null entry, which ShowUI has to step over. VERSUS is index 2, the last
  // one here, and SELECTMODE lies past the end, so it matches no panel.
  backdrops.UIList = {&scene.CreateChild("menu"), nullptr, &scene.CreateChild("versus")};
  backdrops.ShowUI(UI2DManager::UI2D::VERSUS);
  EXPECT_FALSE(backdrops.UIList[0]->activeSelf());
  EXPECT_TRUE(backdrops.UIList[2]->activeSelf());
  backdrops.ShowUI(UI2DManager::UI2D::SELECTMODE);
  EXPECT_FALSE(backdrops.UIList[2]->activeSelf());
}

}  // namespace
}  // namespace skyrend::testing
