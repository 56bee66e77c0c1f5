#pragma once
#include <string>

#include "engine/canvas/layout.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace skyrend {

class TutorialView1;

/// A result screen's guided hint: while its stored flag is armed, it lifts one button above a dim, where the player
/// saw it, with a message above it and a pointer on it. The layout holds the overlay ("<name>"), its message
/// ("<name>Message") and pointer ("<name>Hand").
class GuidedHint {
 public:
  /// Builds the overlay on the layout's node of that name; nothing when the layout has none.
  void Bind(engine::Layout& layout, const std::string& name, const std::string& storedFlag, engine::Node* button);
  /// Runs the hint when its flag is armed and its button is shown.
  void Show(engine::Engine& engine);
  bool Running() const;
  void Next();
  void Complete();
  /// Keeps the lifted button and the message in place; the host calls it each step.
  void Follow();

 private:
  TutorialView1* view_ = nullptr;
  engine::Ref<engine::Node> button_, message_;
  engine::Rect spot_{};
};

}  // namespace skyrend
