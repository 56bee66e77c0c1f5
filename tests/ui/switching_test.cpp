/*
 * Checks how ViewManager changes screens, with traced views under real screen names that append
 * their hooks to the shared calls list. A switch runs PreWalkOut, the walk-out time and WalkedOut
 * on the old screen, then Setup, PreWalkIn and WalkedIn on the new one. These steps spread over
 * several frames, so tests step the engine before they read the result. Screens left behind go on
 * stackView, and switching to the one on top takes it off again. Other tests cover the pool that
 * supplies the screens and the fade drawn over a switch.
 */
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "menus.h"
#include "ui/pool/load_ui_view.h"
#include "ui/views/view_manager.h"

namespace skyrend::testing {
namespace {

// A screen that writes down each hook it is given; Arcade takes half a second to walk out.
class TracedView final : public View {
 public:
  std::string name;
  float walkOut = 0;
  void Setup(const ViewParams*) override { calls.push_back(name + ".Setup"); }
  bool PreWalkIn() override { return Note("PreWalkIn"); }
  bool PreWalkOut() override { return Note("PreWalkOut"); }
  void WalkedIn() override { Note("WalkedIn"); }
  void WalkedOut() override { Note("WalkedOut"); }
  // The seconds that pass between PreWalkOut and WalkedOut; 0 lets the switch go on without a
  // wait.
  float WalkOut() override { return walkOut; }

 private:
  bool Note(const char* hook) {
    calls.push_back(name + "." + hook);
    return true;
  }
};

engine::TemplateBuilder Traced(std::string name, float walkOut = 0) {
  // Captured by copy, since the registrars below keep the builder after this call has ended.
  return [name, walkOut](engine::Engine&) {
    auto root = std::make_unique<engine::Node>(name);
    root->Add<engine::RectTransform>().Stretch();
    auto& view = root->Add<TracedView>();
    view.name = name;
    view.walkOut = walkOut;
    return root;
  };
}

const engine::TemplateRegistrar menu("ui/View/MenuView", Traced("Menu"));
const engine::TemplateRegistrar arcade("ui/View/ArcadeView", Traced("Arcade", 0.5f));
const engine::TemplateRegistrar versus("ui/View/VersusView", Traced("Versus"));
const engine::TemplateRegistrar shop("ui/View/ShopView", Traced("Shop"));
const engine::TemplateRegistrar iapShop("ui/View/IAPShopView", Traced("IAPShop"));

using Stack = std::vector<ViewIndex>;

TEST_F(Menus, PoolKeepsOneInstancePerNameAndFindsTheEarlierOfTwoThatContainIt) {
  UIPooling& pool = ViewManager::I().pool();
  engine::Node* first = pool.Spawn("ShopView");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Get<TracedView>()->name, "Shop");  // not IAPShopView, which also contains the name
  pool.Despawn(*first);
  // A repeated Despawn must change nothing. The next Spawn then wakes this same node instead of
  // building another.
  pool.Despawn(*first);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(pool.Spawn("ShopView"), first);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(pool.Spawn("NoSuchView"), nullptr);
  EXPECT_EQ(pool.Spawn("CasinoView"), nullptr);  // listed, but nobody made its template
}

TEST_F(Menus, FirstSwitchShowsAtOnceAndWalksInAFrameLater) {
  bool switched = false;
  ViewManager::SwitchView(ViewIndex::MenuView, nullptr, [&] { switched = true; });
  ViewManager& views = ViewManager::I();
  ASSERT_NE(views.currentView.get(), nullptr);
  EXPECT_EQ(views.currentView->viewID, ViewIndex::MenuView);
  EXPECT_EQ(views.currentView->node().Get<engine::RectTransform>()->anchoredPosition, views.originPos);
  EXPECT_EQ(calls, (std::vector<std::string>{"Menu.Setup", "Menu.PreWalkIn"}));
  EXPECT_FALSE(switched);
  Steps(1);
  EXPECT_TRUE(switched);
  EXPECT_EQ(calls.back(), "Menu.WalkedIn");
  EXPECT_EQ(views.CurrentTemplateName(), "MenuView");
}

TEST_F(Menus, HooksRunInOrderAndTheBackStackUndoesAForwardSwitch) {
  ViewManager& views = ViewManager::I();
  ViewManager::SwitchView(ViewIndex::MenuView);
  Steps(2);
  calls.clear();
  ViewManager::SwitchView(ViewIndex::VersusView);
  Steps(8);
  EXPECT_EQ(calls, (std::vector<std::string>{"Menu.PreWalkOut", "Menu.WalkedOut", "Versus.Setup", "Versus.PreWalkIn",
                                             "Versus.WalkedIn"}));
  EXPECT_EQ(views.stackView, Stack{ViewIndex::MenuView});
  // MenuView is on top of the back stack, so this counts as going back: its entry is removed and
  // VersusView is not pushed.
  ViewManager::SwitchView(ViewIndex::MenuView);
  Steps(8);
  EXPECT_TRUE(views.stackView.empty());
  EXPECT_EQ(views.CurrentTemplateName(), "MenuView");

  ViewManager::SwitchView(ViewIndex::VersusView);
  Steps(8);
  // The stack holds MenuView at this point. The call drops it, so the screen just left,
  // VersusView, is the only entry afterwards.
  ViewManager::BackEmptyWithView(ViewIndex::ArcadeView);
  Steps(8);
  EXPECT_EQ(views.stackView, Stack{ViewIndex::VersusView});
}

TEST_F(Menus, StepBackFromTheBlankScreenGoesToTheDefaultAndKeepsTheBlankBelow) {
  ViewManager& views = ViewManager::I();
  ViewManager::SwitchView(ViewIndex::MenuView);
  Steps(2);
  // Set by hand, since the blank screen alone offers nowhere to return to. SwitchPrevious then
  // uses its argument as the target and moves forward as usual, pushing MenuView above the blank
  // entry.
  views.stackView = {ViewIndex::EmptyView};
  ViewManager::SwitchPrevious(ViewIndex::VersusView);
  Steps(8);
  EXPECT_EQ(views.CurrentTemplateName(), "VersusView");
  EXPECT_EQ(views.stackView, (Stack{ViewIndex::EmptyView, ViewIndex::MenuView}));
}

TEST_F(Menus, ASwitchDuringAWalkOutCancelsItAndTheFirstTargetIsNeverShown) {
  ViewManager& views = ViewManager::I();
  ViewManager::SwitchView(ViewIndex::ArcadeView);
  Steps(2);
  calls.clear();
  ViewManager::SwitchView(ViewIndex::MenuView);
  // Ten frames are about 0.17 of the 0.5 seconds that Arcade needs.
  Steps(10);  // Arcade is still walking out
  ViewManager::SwitchView(ViewIndex::VersusView);
  Seconds(1);
  EXPECT_EQ(views.CurrentTemplateName(), "VersusView");
  // Not even Setup may run for the dropped target, as a new screen is set up only after the old
  // one has walked out.
  for (const std::string& call : calls) EXPECT_EQ(call.rfind("Menu.", 0), std::string::npos) << call;
  EXPECT_EQ(calls.front(), "Arcade.PreWalkOut");
  // The second switch finds the walk-out under way, yet the old screen must hear of its end once,
  // not once per switch.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Arcade.WalkedOut"), 1);
  // Both switches left from Arcade and each pushed it, hence the two equal entries.
  EXPECT_EQ(views.stackView, (Stack{ViewIndex::ArcadeView, ViewIndex::ArcadeView}));
}

// The menu's loading screen lifts in the first switch's call; a switch that cuts the first short must still make it.
TEST_F(Menus, ASwitchThatCutsAnotherShortStillRunsBothCallsOnceWhenItArrives) {
  ViewManager::SwitchView(ViewIndex::ArcadeView);
  Steps(2);
  std::vector<std::string> heard;
  ViewManager::SwitchView(ViewIndex::MenuView, [&heard] { heard.push_back("menu"); });
  Steps(10);  // Arcade is still walking out
  ViewManager::SwitchView(ViewIndex::VersusView, [&heard] { heard.push_back("versus"); });
  Seconds(1);
  // The call of the cut switch is handed on to the one that replaced it, and the calls run in the
  // order they were given.
  EXPECT_EQ(heard, (std::vector<std::string>{"menu", "versus"}));
  // Has no call of its own, so a longer list would mean that the earlier calls were kept and run
  // again.
  ViewManager::SwitchView(ViewIndex::ShopView);
  Seconds(1);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(Menus, ANumberWithoutAScreenIsLoggedAndTheManagerStaysUsable) {
  engine::Log::ClearErrors();
  ViewManager::SwitchView(ViewIndex::SelectLevelView);
  // Stops the test here if nothing was logged, because back() on an empty list is undefined.
  ASSERT_FALSE(engine::Log::Errors().empty());
  EXPECT_EQ(engine::Log::Errors().back(), "[ViewManager] Not found SelectLevelView");
  ViewManager::SwitchView(ViewIndex::MenuView);
  Steps(2);
  EXPECT_EQ(ViewManager::I().CurrentTemplateName(), "MenuView");
}

TEST_F(Menus, FadeOverlayWaitsItsFullTimeAndPutsItselfAway) {
  LoadUIView& fade = LoadUIView::I();
  int done = 0;
  fade.StartoadView([&] { ++done; });
  Seconds(0.4);
  EXPECT_EQ(done, 1);
  fade.StartoadView([&] { ++done; });  // already opaque: still the full fade
  // The call has to come between 0.2 and 0.4 seconds after the start, even though the overlay has
  // nothing left to fade.
  Seconds(0.2);
  EXPECT_EQ(done, 1);
  Seconds(0.2);
  EXPECT_EQ(done, 2);
  fade.EndLoadView();
  Seconds(0.4);
  EXPECT_FALSE(fade.isShown());
}

// A switch under the fade that finds no screen must not leave the player under an opaque overlay.
TEST_F(Menus, TheFadeNeverOutlivesASwitchThatFailedOrForgotIt) {
  LoadUIView& fade = LoadUIView::I();
  // Neither the failed switch nor the call itself ends the fade, so the overlay has to lift on its
  // own. The 0.8 seconds cover fading in and out.
  fade.StartoadView([] { ViewManager::SwitchView(ViewIndex::SelectLevelView); });
  Seconds(0.8);
  EXPECT_FALSE(fade.isShown());
  fade.StartoadView([] { ViewManager::SwitchView(ViewIndex::MenuView); });  // Menu does not fade it out itself
  Seconds(0.8);
  EXPECT_FALSE(fade.isShown());
}

}  // namespace
}  // namespace skyrend::testing
