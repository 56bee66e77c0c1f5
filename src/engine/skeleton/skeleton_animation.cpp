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
  sprites_.assign(data->attachments.size(), nullptr);
  looked_.assign(data->attachments.size(), false);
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

const Sprite* SkeletonAnimation::SpriteOf(int attachment, Resources& resources) {
  auto i = static_cast<size_t>(attachment);
  if (!looked_[i]) {  // the look-up builds strings: once per picture, not once per frame
    looked_[i] = true;
    sprites_[i] = resources.GetSprite(skeleton_->data().attachments[i].sprite);
  }
  return sprites_[i];
}

// The slot's picture as a world-space quad, its corners in the draw list's order; false for an empty slot.
bool SkeletonAnimation::Place(int slot, Resources& resources, PlacedQuad& out) {
  const SlotPose& pose = skeleton_->slots()[static_cast<size_t>(slot)];
  if (pose.attachment < 0) return false;
  const Sprite* sprite = SpriteOf(pose.attachment, resources);
  if (!sprite) return false;
  const SkeletonData& data = skeleton_->data();
  const BonePose& offset = data.attachments[static_cast<size_t>(pose.attachment)].offset;
  Affine m = skeleton_->BoneWorld(data.slots[static_cast<size_t>(slot)].bone) *
             Affine::Make(offset.position, offset.rotation, offset.scale);
  float left = -sprite->pivot.x * sprite->size.x, right = left + sprite->size.x;
  float top = sprite->pivot.y * sprite->size.y, bottom = top - sprite->size.y;  // the rig is y-up
  out.texture = sprite->texture;
  out.corners[0] = m.Apply({left, top});
  out.corners[1] = m.Apply({right, top});
  out.corners[2] = m.Apply({right, bottom});
  out.corners[3] = m.Apply({left, bottom});
  out.uv = sprite->uv;
  out.color = color * pose.color;
  return true;
}

void SkeletonAnimation::Draw(const WorldView& view) {
  if (!skeleton_) return;
  DrawGhosts(view);
  PlacedQuad quad;
  for (int slot : skeleton_->drawOrder())
    if (Place(slot, view.resources, quad) && quad.color.a > 0)
      view.Quad(quad.texture, skeleton_->data().slots[static_cast<size_t>(slot)].blend, quad.corners, quad.uv,
                quad.color);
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
  PlacedQuad quad;
  for (int slot : skeleton_->drawOrder())
    if (Place(slot, engine().resources(), quad)) ghost.quads.push_back(quad);
  ghost.age = 0;
  ghost.live = true;
}

void SkeletonAnimation::DrawGhosts(const WorldView& view) const {
  for (size_t n = 0; n < ghosts_.size(); ++n) {
    const Ghost& ghost = ghosts_[(nextGhost_ + n) % ghosts_.size()];  // the oldest, furthest behind, first
    if (!ghost.live) continue;
    float fade = style_.lifetime > 0 ? 1 - ghost.age / style_.lifetime : 0;
    for (const PlacedQuad& quad : ghost.quads) {
      Color c = quad.color * style_.tint;
      c.a *= fade;
      if (c.a <= 0) continue;
      view.Quad(quad.texture, style_.blend, quad.corners, quad.uv, c);
    }
  }
}

}  // namespace engine
