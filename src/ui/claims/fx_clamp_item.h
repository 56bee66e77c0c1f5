#pragma once
#include <functional>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace skyrend {

/// One flying reward icon: it punches up if asked, flies to its landing point with a back-swing, calls `done` on
/// arrival and then goes away (after its sparkle, when it has one).
class Fx_ClampItem final : public engine::Component {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Node> particleDone;  // a sparkle whose clip plays once on arrival
  engine::Ref<engine::Text> txtValue;
  bool useScaleIcon = false;

  /// `from` and `to` are canvas points.
  void OnRun(engine::Vec2 from, engine::Vec2 to, float duration, float delay, std::function<void()> done, int value);
  void PlayAnim() {}

 private:
  void Fly(engine::Vec2 to, float duration, float delay);
  void Arrive();
  engine::Routine DieAfterSparkle();
  std::function<void()> done_;
};

}  // namespace skyrend
