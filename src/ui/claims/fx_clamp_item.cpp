/*
 * Flies one reward icon between two canvas points and reports its landing. OnRun places the icon
 * and goes to Fly, either at once or after a scale-up; the flight's tween ends in Arrive, which
 * runs the callback and then removes the node.
 */
#include "ui/claims/fx_clamp_item.h"

#include "engine/canvas/clip_animation.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace skyrend {
namespace {

void PlaceAt(engine::Node& node, engine::Vec2 point) {
  if (auto* rect = node.Get<engine::RectTransform>()) {
    // With both anchors on the parent's origin, anchoredPosition can be read as a canvas point.
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->anchoredPosition = point;
  } else {
    node.position = point;
  }
}

engine::Vec2 PlaceOf(engine::Node& node) {
  auto* rect = node.Get<engine::RectTransform>();
  return rect ? rect->anchoredPosition : node.position;
}

}  // namespace

void Fx_ClampItem::OnRun(engine::Vec2 from, engine::Vec2 to, float duration, float delay, std::function<void()> done,
                         int value) {
  done_ = std::move(done);
  PlaceAt(node(), from);
  if (txtValue) txtValue->Set("x" + std::to_string(value));
  auto& tweens = engine::Tweens::In(engine());
  if (!useScaleIcon || !icon) return Fly(to, duration, delay);
  engine::Node& picture = icon->node();
  const engine::Vec2 rest = picture.scale;
  // The growth takes 1 s before the delay begins to count. The shrink then uses the same delay and
  // duration as the flight, so both end together.
  tweens.Scale(picture, rest * 1.5f, 1).OnComplete([this, &picture, rest, to, duration, delay] {
    engine::Tweens::In(engine()).Scale(picture, rest, duration).SetDelay(delay).SetEase(engine::Ease::InBack);
    Fly(to, duration, delay);
  });
}

void Fx_ClampItem::Fly(engine::Vec2 to, float duration, float delay) {
  engine::Node* self = &node();
  const engine::Vec2 from = PlaceOf(*self);
  engine::Tweens::In(engine())
      .To(*this, from, to, duration, [self](engine::Vec2 at) { PlaceAt(*self, at); })
      .SetDelay(delay)
      .SetEase(engine::Ease::InBack)
      .OnComplete([this] { Arrive(); });
}

void Fx_ClampItem::Arrive() {
  // Moving the callback out first means it can run only once, and it runs before the node is
  // destroyed.
  if (auto done = std::move(done_)) done();
  if (txtValue) txtValue->Set("");
  if (icon) icon->SetEnabled(false);
  if (particleDone) {
    particleDone->SetActive(true);
    StartRoutine(DieAfterSparkle());
  } else {
    node().Destroy();
  }
}

engine::Routine Fx_ClampItem::DieAfterSparkle() {
  auto* clip = particleDone ? particleDone->Get<engine::ClipAnimation>() : nullptr;
  if (clip) clip->Play("Done");
  // At least one frame passes before the clip is asked whether it still plays; without a clip, the
  // node goes after that frame.
  do co_await engine::NextFrame{};
  while (clip && clip->IsPlaying());
  node().Destroy();
}

}  // namespace skyrend
