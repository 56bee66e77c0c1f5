/*
 * Plays a two-layer light effect around a figure. Build loads the layers and hides them, Play
 * starts the same clip on both, and the front layer alone reports back: its event runs `changed`,
 * its finish leads into "end", and the finish of "end" hides both and runs `ended`.
 */
#include "heroes/common/progress_fx.h"

#include "engine/canvas/clip_animation.h"
#include "engine/canvas/layout.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace skyrend {
namespace {

constexpr const char* kEnd = "end";

engine::ClipAnimation* AnimationOf(engine::Layout& layout, const char* name) {
  engine::Node* node = layout.FindNode(name);
  return node ? node->Get<engine::ClipAnimation>() : nullptr;
}

}  // namespace

ProgressFx::ProgressFx() = default;
ProgressFx::~ProgressFx() = default;

void ProgressFx::Build(engine::Node& back, engine::Node& front) {
  layout_ = engine::Layout::Load(engine::Engine::Current(), "progress_fx", back);  // templates are built off-scene
  if (!layout_) return;
  for (const std::string& error : layout_->errors()) engine::LogError("progress_fx: {}", error);
  back_ = AnimationOf(*layout_, "fxBack");
  front_ = AnimationOf(*layout_, "fxFront");
  if (!built()) return;
  // Moved to the other host so that the figure stands between the two layers.
  front_->node().SetParent(front);
  event_ = front_->onEvent.Connect([this](const std::string&) {
    if (changed_) changed_();
  });
  finished_ = front_->onFinished.Connect([this](const std::string& clip) { OnFinished(clip); });
  Stop();
}

void ProgressFx::Play(const std::string& clip, std::function<void()> changed, std::function<void()> ended) {
  changed_ = std::move(changed);
  ended_ = std::move(ended);
  if (!built()) {  // no light, but the moments still come, so no caller waits forever
    // Each callback is taken out of its member before it runs, so it may call Play again without
    // its new callbacks being wiped.
    if (auto call = std::exchange(changed_, nullptr)) call();
    if (auto call = std::exchange(ended_, nullptr)) call();
    return;
  }
  for (engine::ClipAnimation* layer : {back_, front_}) {
    layer->node().SetActive(true);
    layer->Play(clip);
  }
}

void ProgressFx::OnFinished(const std::string& clip) {
  if (clip != kEnd) {
    // The front's finish moves both layers on, so they enter "end" together.
    for (engine::ClipAnimation* layer : {back_, front_}) layer->Play(kEnd);
    return;
  }
  // Hidden before `ended` runs, so a burst started from that callback is not switched off again.
  Stop();
  if (auto call = std::exchange(ended_, nullptr)) call();
}

void ProgressFx::Stop() {
  for (engine::ClipAnimation* layer : {back_, front_}) {
    // Lets Stop be called before Build, or after one that found only one layer.
    if (!layer) continue;
    layer->Stop();
    layer->node().SetActive(false);
  }
}

}  // namespace skyrend
