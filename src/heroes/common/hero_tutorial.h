#pragma once
#include <initializer_list>
#include <string>

#include "engine/canvas/layout.h"
#include "ui/tutorial/tutorial_view1.h"

namespace skyrend {

/// Builds a screen's guided overlay from its layout. The layout's node "tutorial" is the dim (a picture), with
/// "tutLift" (where each step's element is lifted above the dim), "tutMsg0", "tutMsg1"… (each step's message) and
/// optional "tutHand0"… (a pointing hand). The lifted elements must share a parent of the size of "tutLift", so they
/// stay where they stood. Null when the layout has no overlay.
TutorialView1* MakeTutorial(engine::Layout& layout, const std::string& key, std::initializer_list<const char*> steps);

}  // namespace skyrend
