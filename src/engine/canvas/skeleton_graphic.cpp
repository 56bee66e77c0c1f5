/*
 * Draws a skeletal animation inside a canvas rectangle. SetRig or SetData makes the skeleton and
 * its animation state together, Update advances the state on unscaled time, and Draw poses the
 * skeleton and emits a quad per visible slot. Without a rig, animation calls return null and
 * nothing is drawn.
 */
#include "engine/canvas/skeleton_graphic.h"

#include "engine/engine.h"
#include "engine/skeleton/rigs.h"

namespace engine {

bool SkeletonGraphic::SetRig(const std::string& name) {
  auto data = Rigs::In(engine()).Get(name);
  if (!data) {
    rigName_.clear();
    skeleton_ = nullptr;
    replacedState_ = std::move(state_);
    return false;
  }
  SetData(std::move(data));
  // Set after SetData, which clears the name.
  rigName_ = name;
  return true;
}

void SkeletonGraphic::SetData(std::shared_ptr<const SkeletonData> data) {
  pictures_.Reset(*data);
  // The old state is kept until the next Update, so a swap made while it is still running does not
  // destroy it on the spot.
  replacedState_ = std::move(state_);
  state_ = std::make_unique<AnimationState>(data);
  skeleton_ = std::make_unique<Skeleton>(std::move(data));
  rigName_.clear();
}

TrackEntry* SkeletonGraphic::SetAnimation(int track, std::string_view name, bool loop) {
  return state_ ? state_->SetAnimation(track, name, loop) : nullptr;
}

TrackEntry* SkeletonGraphic::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  return state_ ? state_->AddAnimation(track, name, loop, delay) : nullptr;
}

void SkeletonGraphic::Update() {
  // Released before the state advances; a swap made during that call then keeps its old state for
  // another step.
  replacedState_ = nullptr;
  if (state_) state_->Update(engine().time().unscaledDeltaTime);
}

// Posed at drawing time, when the canvas has placed the rectangle: the figure follows its node through every tween.
void SkeletonGraphic::Draw(CanvasDraw& draw) {
  if (!skeleton_) return;
  const Rect box = rectTransform().rect();
  state_->Apply(*skeleton_);
  // The skeleton's origin sits at the middle of the bottom edge: a 100 by 200 box with a centred
  // pivot gives (0, 100). The negative y scale turns the y-up skeleton to the y-down canvas.
  const Vec2 feet{box.x + box.w / 2, box.y + box.h};
  skeleton_->UpdateWorldTransform(rectTransform().worldMatrix() *
                                  Affine::Make(feet, 0, {flipX ? -scale : scale, -scale}));
  const Color tinted = Shade(draw, color);
  PlacedPicture picture;
  for (int slot : skeleton_->drawOrder())
    if (pictures_.Place(*skeleton_, slot, draw.resources, tinted, picture) && picture.color.a > 0)
      draw.list.AddQuad(picture.texture, picture.blend, picture.corners, picture.uv, picture.color);
}

}  // namespace engine
