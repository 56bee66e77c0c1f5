#include "engine/skeleton/skeleton_animation.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/skeleton/rigs.h"

namespace engine {

bool SkeletonAnimation::SetRig(const std::string& name) {
  auto data = Rigs::In(engine()).Get(name);
  if (!data) {
    skeleton_ = nullptr;
    replacedState_ = std::move(state_);
    return false;
  }
  SetData(std::move(data));
  return true;
}

void SkeletonAnimation::SetData(std::shared_ptr<const SkeletonData> data) {
  pictures_.Reset(*data);
  replacedState_ = std::move(state_);
  state_ = std::make_unique<AnimationState>(data);
  skeleton_ = std::make_unique<Skeleton>(std::move(data));
  for (auto& ghost : ghosts_) ghost.live = false;
  Refresh();
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
  return state_ ? state_->SetAnimation(track, name, loop) : nullptr;
}

TrackEntry* SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  return state_ ? state_->AddAnimation(track, name, loop, delay) : nullptr;
}

float SkeletonAnimation::StepSeconds() const {
  const Time& time = engine().time();
  return unscaledTime ? time.unscaledDeltaTime : time.deltaTime;
}

// Events are raised in Update, beside the other components' logic; the pose waits for LateUpdate so that it shows
// whatever this step's logic chose to play and where it moved the node.
void SkeletonAnimation::Update() {
  replacedState_ = nullptr;
  if (state_) state_->Update(StepSeconds());
}

// A copy keeps the pose of the step before, so that it shows where the figure was and not where it is.
void SkeletonAnimation::LateUpdate() {
  if (!skeleton_) return;
  UpdateGhosts(StepSeconds());
  Refresh();
}

void SkeletonAnimation::Refresh() {
  if (!skeleton_) return;
  state_->Apply(*skeleton_);
  const float unit = pixelsPerUnit > 0 ? 1 / pixelsPerUnit : 1;
  skeleton_->UpdateWorldTransform(node().WorldMatrix() * Affine::Make({}, 0, {unit, unit}));
}

void SkeletonAnimation::Draw(const WorldView& view) {
  if (!skeleton_) return;
  DrawGhosts(view);
  PlacedPicture picture;
  for (int slot : skeleton_->drawOrder())
    if (pictures_.Place(*skeleton_, slot, view.resources, color, picture) && picture.color.a > 0)
      view.Quad(picture.texture, picture.blend, picture.corners, picture.uv, picture.color);
}

void SkeletonAnimation::SetAfterImage(bool on) { SetAfterImage(on, style_); }

void SkeletonAnimation::SetAfterImage(bool on, const AfterImageStyle& style) {
  style_ = style;
  style_.interval = std::max(style.interval, 1 / 120.f);
  style_.lifetime = std::max(style.lifetime, 0.f);
  if (on && !afterImage_) sinceGhost_ = 0;
  afterImage_ = on;
  // Enough copies for a whole trail; those still fading when switched off fade on.
  auto needed = static_cast<size_t>(std::ceil(style_.lifetime / style_.interval)) + 1;
  if (ghosts_.size() < needed) ghosts_.resize(needed);
}

void SkeletonAnimation::UpdateGhosts(float seconds) {
  for (auto& ghost : ghosts_) {
    ghost.age += seconds;
    if (ghost.age >= style_.lifetime) ghost.live = false;
  }
  if (!afterImage_) return;
  sinceGhost_ += seconds;
  if (sinceGhost_ < style_.interval) return;
  sinceGhost_ = std::fmod(sinceGhost_, style_.interval);
  CaptureGhost();
}

void SkeletonAnimation::CaptureGhost() {
  Ghost& ghost = ghosts_[nextGhost_];
  nextGhost_ = (nextGhost_ + 1) % ghosts_.size();
  ghost.quads.clear();
  PlacedPicture picture;
  for (int slot : skeleton_->drawOrder())
    if (pictures_.Place(*skeleton_, slot, engine().resources(), color, picture)) ghost.quads.push_back(picture);
  ghost.age = 0;
  ghost.live = true;
}

void SkeletonAnimation::DrawGhosts(const WorldView& view) const {
  for (size_t n = 0; n < ghosts_.size(); ++n) {
    const Ghost& ghost = ghosts_[(nextGhost_ + n) % ghosts_.size()];  // the oldest, furthest behind, first
    if (!ghost.live) continue;
    float fade = style_.lifetime > 0 ? 1 - ghost.age / style_.lifetime : 0;
    for (const PlacedPicture& quad : ghost.quads) {
      Color c = quad.color * style_.tint;
      c.a *= fade;
      if (c.a <= 0) continue;
      view.Quad(quad.texture, style_.blend, quad.corners, quad.uv, c);
    }
  }
}

}  // namespace engine
