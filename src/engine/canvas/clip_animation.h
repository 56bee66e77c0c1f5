#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace engine {

/// What a track of a clip moves. Positions move a canvas node's anchored position (or a plain node's position).
/// Alpha fades the node's group when it has one, else its graphic; colour tints its graphic.
enum class AnimatedProperty : uint8_t { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha, Color };

/// A value at a time, eased on the way to the next key.
struct ClipKey {
  float time = 0;
  float value = 0;
  Color color;  // for colour tracks
  Ease ease = kDefaultEase;
};

struct ClipTrack {
  std::string path;  // from the animated node: "" for itself, "panel/title" for a descendant
  AnimatedProperty property = AnimatedProperty::X;
  std::vector<ClipKey> keys;  // in rising time
};

struct ClipEvent {
  float time = 0;
  std::string name;
};

/// A keyframed clip: tracks of nodes' properties and named events at times, played once or looped.
struct CanvasClip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<ClipTrack> tracks;
  std::vector<ClipEvent> events;
};

/// Plays a node's clips (walk-ins, pulses), on real time so that menus move while the game is paused. Events fire
/// as the time passes them, also in the step that ends a clip; a looped clip fires them again on each round.
class ClipAnimation final : public Component {
 public:
  std::vector<CanvasClip> clips;
  std::string playOnEnable;
  bool unscaledTime = true;
  Signal<const std::string&> onEvent;
  Signal<const std::string&> onFinished;

  /// Starts a clip from its beginning, and shows its first frame at once. False when there is no such clip.
  bool Play(const std::string& name);
  void Stop();
  bool IsPlaying(const std::string& name = "") const;
  float time() const { return time_; }
  /// Shows a moment of a clip without playing it.
  void Sample(const std::string& name, float time);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  const CanvasClip* Find(const std::string& name) const;
  void Bind(const CanvasClip& clip);
  void Apply(const CanvasClip& clip, float time);
  void FireEvents(const CanvasClip& clip, float from, float to, bool last);

  int playing_ = -1;                // an index into clips
  std::vector<Ref<Node>> targets_;  // one for each track of the playing clip
  float time_ = 0;
};

/// The value of a track at a time: held before the first key and after the last.
float SampleTrack(const std::vector<ClipKey>& keys, float time);
Color SampleColor(const std::vector<ClipKey>& keys, float time);

}  // namespace engine
