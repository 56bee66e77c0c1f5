#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/skeleton/skeleton.h"

namespace engine {

/// One animation playing, or waiting to play, on a track. Hold it as a Ref<TrackEntry>: it is gone once it has
/// ended and its crossfade is over.
class TrackEntry {
 public:
  const Lifetime& lifetime() const { return lifetime_; }
  const AnimationData& animation() const { return *animation_; }
  int track() const { return track_; }
  bool loop() const { return loop_; }
  /// Seconds played, growing past the end (and across loops); the pose reads it wrapped or held.
  double trackTime() const { return trackTime_; }
  /// The moment in the animation that is shown.
  float AnimationTime() const;
  float mixDuration() const { return mixDuration_; }
  /// The entry this one is crossfading out of, while the crossfade lasts.
  const TrackEntry* from() const { return from_.get(); }

  /// This entry's own speed, on top of the skeleton's.
  float timeScale = 1;

  Signal<TrackEntry&> OnStart;
  /// At the end of every pass (each loop), or once at the end of a one-shot.
  Signal<TrackEntry&> OnComplete;
  /// When another animation takes its place or its track is cleared. It may go on fading out, but raises nothing
  /// more: an interrupted attack lands no hit.
  Signal<TrackEntry&> OnEnd;
  Signal<TrackEntry&, const SkeletonEvent&> OnEvent;

 private:
  friend class AnimationState;
  Lifetime lifetime_;
  const AnimationData* animation_ = nullptr;
  int track_ = 0;
  bool loop_ = false;
  double trackTime_ = 0;
  double delay_ = 0;  // when queued: the track time of the entry before it at which it starts
  float mixTime_ = 0, mixDuration_ = 0;
  bool completed_ = false;
  bool advanced_ = false;             // has moved at least once: a time-zero event has been raised
  std::shared_ptr<TrackEntry> from_;  // what it is crossfading out of
};

/// Plays a rig's animations on numbered tracks, higher tracks over lower ones. Each track plays one entry and keeps a
/// queue; a new entry crossfades from the one it replaces. Events, completes and ends are raised once per crossing,
/// however long the step: a step that spans three loops raises each event three times, in order. Listeners may set
/// and queue animations from inside their calls.
class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);
  ~AnimationState();

  /// Plays the animation at once, dropping the track's queue; null (and logged) for an unknown name. The pointer
  /// holds until the next Update; keep a Ref<TrackEntry> to watch the entry for longer.
  TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
  /// Plays the animation after what the track already has: once the previous entry has played `delay` seconds, or,
  /// for a delay of zero or less, when it reaches the end of the pass it is in, plus `delay`. On an empty track it
  /// starts after `delay`.
  TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
  void ClearTrack(int track);
  void ClearTracks();
  TrackEntry* Current(int track) const;

  /// Moves every track on by `seconds` (times the time scale) and raises what was crossed.
  void Update(float seconds);
  /// Poses the skeleton: rest, then each track over the ones below it.
  void Apply(Skeleton& skeleton);

  /// The whole skeleton's speed.
  float timeScale = 1;
  /// One track's speed, whatever it plays (an entry's own timeScale comes on top).
  void SetTrackTimeScale(int track, float scale) { TrackAt(track).timeScale = scale; }

  // Every entry's signals, for listeners of the whole figure.
  Signal<TrackEntry&> OnStart;
  Signal<TrackEntry&> OnComplete;
  Signal<TrackEntry&> OnEnd;
  Signal<TrackEntry&, const SkeletonEvent&> OnEvent;

 private:
  using EntryPtr = std::shared_ptr<TrackEntry>;
  struct Track {
    EntryPtr current;
    std::vector<EntryPtr> queue;
    double idle = 0;  // how long an empty track has waited for its first queued entry
    float timeScale = 1;
  };
  struct Notice {
    int kind;
    EntryPtr entry;
    const SkeletonEvent* event;
  };
  EntryPtr Make(int track, std::string_view name, bool loop);
  Track& TrackAt(int track);
  void Begin(Track& track, const EntryPtr& entry);
  void Advance(Track& track, double seconds);
  void AdvanceIdle(Track& track, double seconds);
  void AdvanceFading(TrackEntry& current, double seconds);
  void PruneFaded(TrackEntry& current);
  void RaiseCrossed(const EntryPtr& entry, double from, double to);
  void RaiseOnce(const EntryPtr& entry, double from, double to);
  void RaiseLooped(const EntryPtr& entry, double from, double to);
  void Notify(int kind, const EntryPtr& entry, const SkeletonEvent* event = nullptr);
  void Dispatch();
  void ApplyEntry(const TrackEntry& entry, Skeleton& skeleton) const;
  void HandBack(const TrackEntry& entry, Skeleton& skeleton, float alpha) const;

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
  std::vector<Notice> notices_;
  bool dispatching_ = false;
  std::vector<EntryPtr> retired_;  // entries that left their track this step: pointers to them hold until the next
  // What the tracks below the one being applied left, for a crossfade to hand back to.
  std::vector<BonePose> below_;
  std::vector<SlotPose> belowSlots_;
  std::vector<int> belowOrder_;
};

}  // namespace engine
