#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/signal.h"

namespace engine {
class ClipAnimation;
class Layout;
class Node;
}  // namespace engine

namespace skyrend {

/// The light of a hero gaining power, from the layout "progress_fx": a layer behind the figure (glow, rays, a column
/// of light) and one over it (sparks drawn in, a flash, a shock ring, stars, rising motes). A burst plays "uprank" for
/// an unlock or an evolve, or "update" for a level-up, and then "end". Its event is the moment the figure changes.
class ProgressFx {
 public:
  ProgressFx();
  ~ProgressFx();

  /// Builds both layers, hidden, under their two hosts: the back one before the figure, the front one after it.
  void Build(engine::Node& back, engine::Node& front);
  /// `changed` runs at the animation's event, `ended` once "end" has played out.
  void Play(const std::string& clip, std::function<void()> changed, std::function<void()> ended);
  void Stop();
  bool built() const { return back_ && front_; }

 private:
  void OnFinished(const std::string& clip);

  std::unique_ptr<engine::Layout> layout_;
  engine::ClipAnimation *back_ = nullptr, *front_ = nullptr;
  engine::Connection event_, finished_;
  std::function<void()> changed_, ended_;
};

}  // namespace skyrend
