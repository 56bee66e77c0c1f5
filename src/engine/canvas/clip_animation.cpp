/*
 * Moves a node and its descendants along keyframed tracks and emits named events as time passes.
 * Play picks a clip; Update then advances time_, writes the sampled values into the targets and
 * reports the events passed. Bind has to run before Apply, because Apply pairs track i with
 * targets_[i]. Except for the events that close a looped round, values are written before
 * listeners are told, so a listener finds the nodes already moved.
 */
#include "engine/canvas/clip_animation.h"

#include <cmath>

#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Finds the first segment that ends at or after the time and mixes its two keys, using the ease of
// the left one. Two keys at the same time make a jump: with keys at 0, 1, 1 and 2, time 1 still
// belongs to the first segment, and anything later starts from the third key.
template <class T, class Mix>
T Sample(const std::vector<ClipKey>& keys, float time, T ClipKey::*field, Mix mix) {
  // A track without keys gives a default value, which is 0 for numbers.
  if (keys.empty()) return T{};
  if (time <= keys.front().time) return keys.front().*field;
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    const ClipKey &a = keys[i], &b = keys[i + 1];
    if (time > b.time) continue;
    float span = b.time - a.time;
    return mix(a.*field, b.*field, Evaluate(a.ease, span > 0 ? (time - a.time) / span : 1));
  }
  return keys.back().*field;
}

}  // namespace

float SampleTrack(const std::vector<ClipKey>& keys, float time) {
  return Sample(keys, time, &ClipKey::value, [](float a, float b, float t) { return Lerp(a, b, t); });
}

Color SampleColor(const std::vector<ClipKey>& keys, float time) {
  return Sample(keys, time, &ClipKey::color, [](Color a, Color b, float t) { return Lerp(a, b, t); });
}

const CanvasClip* ClipAnimation::Find(const std::string& name) const {
  for (auto& clip : clips)
    if (clip.name == name) return &clip;
  return nullptr;
}

// An unknown name returns before anything changes, so the clip already running goes on.
bool ClipAnimation::Play(const std::string& name) {
  const CanvasClip* clip = Find(name);
  if (!clip) return false;
  playing_ = static_cast<int>(clip - clips.data());
  time_ = 0;
  Bind(*clip);
  Apply(*clip, 0);
  // Events are taken in (from, to], so starting at -1 lets those at 0 through.
  FireEvents(*clip, -1, 0, false);  // events at the very start fire with the first frame
  return true;
}

void ClipAnimation::Stop() { playing_ = -1; }

// An empty name asks whether any clip is playing.
bool ClipAnimation::IsPlaying(const std::string& name) const {
  return playing_ >= 0 && (name.empty() || clips[static_cast<size_t>(playing_)].name == name);
}

// Fires no events and leaves playing_ and time_ as they are.
void ClipAnimation::Sample(const std::string& name, float time) {
  if (const CanvasClip* clip = Find(name)) {
    Bind(*clip);
    Apply(*clip, time);
  }
}

void ClipAnimation::OnEnable() {
  if (!playOnEnable.empty()) Play(playOnEnable);
}

void ClipAnimation::Bind(const CanvasClip& clip) {
  targets_.clear();
  for (auto& track : clip.tracks) targets_.push_back(track.path.empty() ? node().ref() : node().Find(track.path));
}

void ClipAnimation::Update() {
  if (playing_ < 0 || static_cast<size_t>(playing_) >= clips.size()) return;
  const CanvasClip& clip = clips[static_cast<size_t>(playing_)];
  float dt = unscaledTime ? engine().time().unscaledDeltaTime : engine().time().deltaTime;
  float from = time_, to = time_ + dt;
  // A looped clip of zero length has no round to wrap, so it takes the path below and finishes
  // like a single play.
  if (clip.loop && clip.length > 0) {
    if (to >= clip.length) {  // the round ends: its last events, then the first of the next round
      FireEvents(clip, from, clip.length, true);
      // Keeps the overshoot so the loop does not drift. With length 2, time 1.9 and a step of 0.3,
      // events in (1.9, 2] fire, time becomes 0.2, and from = -1 then takes the events from 0 to
      // 0.2.
      to = std::fmod(to, clip.length);
      from = -1;
    }
    time_ = to;
    Apply(clip, time_);
    FireEvents(clip, from, to, false);
    return;
  }
  bool done = to >= clip.length;
  // Clamped so that the last frame shown is exactly the clip's end, however long the step was.
  time_ = std::min(to, clip.length);
  Apply(clip, time_);
  FireEvents(clip, from, time_, done);
  if (!done || playing_ != static_cast<int>(&clip - clips.data())) return;  // a listener may have played another
  // Cleared before the signal, so that a listener can start the next clip without having it
  // stopped here.
  playing_ = -1;
  onFinished.Emit(clip.name);
}

void ClipAnimation::FireEvents(const CanvasClip& clip, float from, float to, bool last) {
  // Events in (from, to]; the step that ends the clip also takes those at the very end.
  for (size_t i = 0; i < clip.events.size(); ++i) {
    float at = clip.events[i].time;
    // The open lower end keeps an event on a step's boundary from firing twice: one at 0.5 fires
    // in the step 0.4 to 0.5 and not in the next. The last step also takes events placed beyond
    // the clip's length, which time never reaches.
    if ((at > from && at <= to) || (last && at >= to && from < at)) onEvent.Emit(clip.events[i].name);
  }
}

void ClipAnimation::Apply(const CanvasClip& clip, float time) {
  for (size_t i = 0; i < clip.tracks.size() && i < targets_.size(); ++i) {
    Node* target = targets_[i].get();
    if (!target) continue;
    const ClipTrack& track = clip.tracks[i];
    float v = SampleTrack(track.keys, time);
    auto* rect = target->Get<RectTransform>();
    // X and Y tracks each write one component, so a lone X track leaves y as it was.
    Vec2& position = rect ? rect->anchoredPosition : target->position;
    switch (track.property) {
      case AnimatedProperty::X:
        position.x = v;
        break;
      case AnimatedProperty::Y:
        position.y = v;
        break;
      case AnimatedProperty::Scale:
        target->scale = {v, v};
        break;
      case AnimatedProperty::ScaleX:
        target->scale.x = v;
        break;
      case AnimatedProperty::ScaleY:
        target->scale.y = v;
        break;
      case AnimatedProperty::Rotation:
        target->rotation = v;
        break;
      case AnimatedProperty::Alpha:
        if (auto* group = target->Get<CanvasGroup>())
          group->alpha = v;
        else if (auto* graphic = target->Get<Graphic>())
          graphic->color.a = v;
        break;
      case AnimatedProperty::Color:
        // Replaces the whole colour, alpha included. Tracks apply in order, so on a node without a
        // group an Alpha track must follow the Color track to have its effect.
        if (auto* graphic = target->Get<Graphic>()) graphic->color = SampleColor(track.keys, time);
        break;
    }
  }
}

}  // namespace engine
