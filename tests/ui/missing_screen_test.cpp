/*
 * Switches to a screen that has no template and checks that the screen just left returns, nothing
 * stays on the back stack and the switch's callback still runs once.
 */
#include "engine/core/log.h"
#include "menus.h"
#include "ui/views/view_manager.h"

namespace skyrend::testing {
namespace {

// The menu screen here is the switching tests' traced one.
TEST_F(Menus, AScreenMissingFromTheBuildBringsBackTheOneJustLeftAndStillEndsTheSwitch) {
  ViewManager& views = ViewManager::I();
  ViewManager::SwitchView(ViewIndex::MenuView);
  Steps(5);
  ASSERT_EQ(views.CurrentTemplateName(), "MenuView");
  // Emptied so that front() below is the first error of this switch.
  engine::Log::ClearErrors();
  int ended = 0;
  ViewManager::SwitchView(ViewIndex::SelectLevelView, [&] { ++ended; });
  Steps(10);
  EXPECT_EQ(engine::Log::Errors().front(), "[ViewManager] Not found SelectLevelView");
  EXPECT_EQ(views.CurrentTemplateName(), "MenuView");
  EXPECT_TRUE(views.stackView.empty());
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace skyrend::testing
