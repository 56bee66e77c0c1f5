/*
 * Adapts a SkeletonAnimation to the SkeletonView interface and forwards its signals to the driver.
 * The signals belong to the figure's animation state, which exists only once there is a rig, so
 * Listen runs at construction and again after each rig change.
 */
#include "fight/fighter/skeleton_figure_view.h"

#include "engine/skeleton/skeleton_animation.h"

namespace skyrend {

SkeletonFigureView::SkeletonFigureView(engine::SkeletonAnimation& figure, HeroAnimator& driver)
    : figure_(figure), driver_(driver) {
  Listen();
}

void SkeletonFigureView::Listen() {
  // Connections to the former state are dropped first, so the driver is not called twice for one
  // event.
  listening_.clear();
  if (!figure_.HasRig()) return;
  engine::AnimationState& state = figure_.state();
  // The speed is kept in timeScale_ and applied here, so one set before the rig arrived, or under
  // the last rig, still counts.
  state.timeScale = timeScale_;
  listening_.push_back(
      state.OnStart.Connect([this](engine::TrackEntry& entry) { driver_.OnAnimationStart(entry.animation().name); }));
  listening_.push_back(state.OnComplete.Connect(
      [this](engine::TrackEntry& entry) { driver_.OnAnimationComplete(entry.animation().name); }));
  listening_.push_back(state.OnEvent.Connect([this](engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
    driver_.OnAnimationEvent(entry.animation().name, event.name);
  }));
}

std::string_view SkeletonFigureView::CurrentAnimation(int track) const {
  if (!figure_.HasRig()) return {};
  const engine::TrackEntry* entry = figure_.state().Current(track);
  return entry ? std::string_view(entry->animation().name) : std::string_view();
}

void SkeletonFigureView::SetAnimation(int track, std::string_view name, bool loop) {
  figure_.SetAnimation(track, name, loop);
}

void SkeletonFigureView::ClearTracks() {
  if (figure_.HasRig()) figure_.state().ClearTracks();
}

/// A figure keeps its rig when only the skin changes.
void SkeletonFigureView::SetRig(const std::string& rig, const std::string& skin) {
  if (!rig.empty() && rig != rig_) {
    rig_ = rig;
    figure_.SetRig(rig);
    Listen();
  }
  // The skin comes after the rig because it is set on the skeleton the rig brings. An empty name
  // leaves the present skin.
  if (!skin.empty() && figure_.HasRig()) figure_.skeleton().SetSkin(skin);
}

void SkeletonFigureView::SetTimeScale(float scale) {
  timeScale_ = scale;
  if (figure_.HasRig()) figure_.state().timeScale = scale;
}

}  // namespace skyrend
