#include "engine/skeleton/animation_state.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {
enum NoticeKind { kStart, kComplete, kEnd, kEvent };
// However long a step, a looping animation raises at most this many passes of it.
constexpr int64_t kMaxPassesPerStep = 10000;

// When an entry queued behind `last` starts, in the track time of `last`: after `delay`, or at the end of the pass
// `last` is in (a queued one has not begun its first) plus a delay of zero or less.
double StartAfter(const TrackEntry& last, float delay) {
  if (delay > 0) return delay;
  double duration = last.animation().duration, passEnd = duration;
  if (last.loop() && duration > 0) passEnd = duration * (std::floor(last.trackTime() / duration) + 1);
  return std::max(passEnd + delay, last.trackTime());
}

}  // namespace

float TrackEntry::AnimationTime() const {
  double duration = animation_->duration;
  if (duration <= 0) return 0;
  if (!loop_) return static_cast<float>(std::min(trackTime_, duration));
  return static_cast<float>(std::fmod(trackTime_, duration));
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}
AnimationState::~AnimationState() = default;

AnimationState::EntryPtr AnimationState::Make(int track, std::string_view name, bool loop) {
  const AnimationData* animation = data_->FindAnimation(name);
  if (!animation || track < 0) {
    LogError("The rig has no animation {} to play on track {}", name, track);
    return nullptr;
  }
  auto entry = std::make_shared<TrackEntry>();
  entry->animation_ = animation;
  entry->track_ = track;
  entry->loop_ = loop;
  return entry;
}

AnimationState::Track& AnimationState::TrackAt(int track) {
  if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
  return tracks_[static_cast<size_t>(track)];
}

TrackEntry* AnimationState::Current(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<size_t>(track)].current.get();
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  auto entry = Make(track, name, loop);
  if (!entry) return nullptr;
  Track& t = TrackAt(track);
  t.queue.clear();
  t.idle = 0;
  Begin(t, entry);
  Dispatch();
  return entry.get();
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  auto entry = Make(track, name, loop);
  if (!entry) return nullptr;
  Track& t = TrackAt(track);
  const TrackEntry* last = t.queue.empty() ? t.current.get() : t.queue.back().get();
  if (!last && delay <= 0) {
    Begin(t, entry);
    Dispatch();
    return entry.get();
  }
  if (!last) t.idle = 0;
  entry->delay_ = last ? StartAfter(*last, delay) : delay;
  t.queue.push_back(entry);
  return entry.get();
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
  Track& t = tracks_[static_cast<size_t>(track)];
  t.queue.clear();
  if (t.current) {
    Notify(kEnd, t.current);
    retired_.push_back(std::move(t.current));
    t.current = nullptr;
  }
  Dispatch();
}

void AnimationState::ClearTracks() {
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
}

void AnimationState::Begin(Track& track, const EntryPtr& entry) {
  if (EntryPtr old = track.current) {
    Notify(kEnd, old);
    retired_.push_back(old);
    bool shown = old->advanced_;
    if (!shown) {  // replaced within the step it was set: fade from what was really on screen
      entry->from_ = old->from_;
      entry->mixDuration_ = old->mixDuration_;
    } else if (float mix = data_->MixDuration(*old->animation_, *entry->animation_); mix > 0) {
      entry->from_ = old;
      entry->mixDuration_ = mix;
    }
  }
  track.current = entry;
  entry->mixTime_ = 0;
  Notify(kStart, entry);
}

void AnimationState::Update(float seconds) {
  retired_.clear();
  for (size_t i = 0; i < tracks_.size(); ++i) {
    Track& track = tracks_[i];
    const double delta = static_cast<double>(seconds) * timeScale * track.timeScale;
    if (!track.current) {
      AdvanceIdle(track, delta);
      continue;
    }
    AdvanceFading(*track.current, delta);
    Advance(track, delta);
    PruneFaded(*track.current);
  }
  Dispatch();
}

void AnimationState::AdvanceIdle(Track& track, double seconds) {
  if (track.queue.empty()) return;
  track.idle += seconds;
  EntryPtr head = track.queue.front();
  if (track.idle < head->delay_) return;
  double leftover = track.idle - head->delay_;
  track.queue.erase(track.queue.begin());
  track.idle = 0;
  Begin(track, head);
  Advance(track, leftover);
}

// The entries a crossfade is leaving keep playing underneath it.
void AnimationState::AdvanceFading(TrackEntry& current, double seconds) {
  for (TrackEntry* e = current.from_.get(); e; e = e->from_.get()) {
    e->trackTime_ += seconds * e->timeScale;
    e->mixTime_ += static_cast<float>(seconds);
  }
}

// A finished crossfade lets go of what it faded out of, and of all that one was still fading from.
void AnimationState::PruneFaded(TrackEntry& current) {
  for (TrackEntry* e = &current; e->from_; e = e->from_.get())
    if (e->mixTime_ >= e->mixDuration_) {
      e->from_.reset();
      return;
    }
}

void AnimationState::Advance(Track& track, double seconds) {
  EntryPtr entry = track.current;
  TrackEntry& e = *entry;
  e.mixTime_ += static_cast<float>(seconds);
  double target = e.trackTime_ + seconds * e.timeScale;
  if (track.queue.empty() || target < track.queue.front()->delay_) {
    RaiseCrossed(entry, e.trackTime_, target);
    e.trackTime_ = target;
    return;
  }
  // The next entry takes over part way through the step, and has the rest of it.
  EntryPtr next = track.queue.front();
  track.queue.erase(track.queue.begin());
  double at = std::max(next->delay_, e.trackTime_);
  RaiseCrossed(entry, e.trackTime_, at);
  double used = e.timeScale > 0 ? (at - e.trackTime_) / e.timeScale : seconds;
  e.trackTime_ = at;
  Begin(track, next);
  Advance(track, std::max(seconds - used, 0.0));
}

void AnimationState::RaiseCrossed(const EntryPtr& entry, double from, double to) {
  if (!entry->advanced_) from = -1;  // the first move also raises what sits at time zero
  entry->advanced_ = true;
  if (to <= from) return;
  if (entry->loop_ && entry->animation_->duration > 0)
    RaiseLooped(entry, from, to);
  else
    RaiseOnce(entry, from, to);
}

// Times are in (from, to]: consecutive steps share no moment, so nothing is raised twice or skipped.
void AnimationState::RaiseOnce(const EntryPtr& entry, double from, double to) {
  const AnimationData& a = *entry->animation_;
  for (const SkeletonEvent& event : a.events)
    if (event.time > from && event.time <= to && event.time <= a.duration) Notify(kEvent, entry, &event);
  if (!entry->completed_ && a.duration > from && a.duration <= to) {
    entry->completed_ = true;
    Notify(kComplete, entry);
  }
}

void AnimationState::RaiseLooped(const EntryPtr& entry, double from, double to) {
  const AnimationData& a = *entry->animation_;
  const double d = a.duration;
  auto first = static_cast<int64_t>(std::max(std::floor(from / d), 0.0));
  auto last = static_cast<int64_t>(std::floor(to / d));
  last = std::min(last, first + kMaxPassesPerStep);
  for (int64_t pass = first; pass <= last; ++pass) {
    const double start = static_cast<double>(pass) * d;
    for (const SkeletonEvent& event : a.events) {
      double at = start + event.time;
      if (at > from && at <= to && event.time <= d) Notify(kEvent, entry, &event);
    }
    if (start + d > from && start + d <= to) {
      entry->completed_ = true;
      Notify(kComplete, entry);
    }
  }
}

void AnimationState::Notify(int kind, const EntryPtr& entry, const SkeletonEvent* event) {
  notices_.push_back({kind, entry, event});
}

// Listeners are called once the state is settled, and may set, queue or clear animations: what they cause is
// raised in the same round.
void AnimationState::Dispatch() {
  if (dispatching_) return;
  dispatching_ = true;
  for (size_t i = 0; i < notices_.size(); ++i) {
    Notice notice = notices_[i];  // the list may grow under the call
    TrackEntry& entry = *notice.entry;
    switch (notice.kind) {
      case kStart:
        entry.OnStart.Emit(entry);
        OnStart.Emit(entry);
        break;
      case kComplete:
        entry.OnComplete.Emit(entry);
        OnComplete.Emit(entry);
        break;
      case kEnd:
        entry.OnEnd.Emit(entry);
        OnEnd.Emit(entry);
        break;
      default:
        entry.OnEvent.Emit(entry, *notice.event);
        OnEvent.Emit(entry, *notice.event);
    }
  }
  notices_.clear();
  dispatching_ = false;
}

}  // namespace engine
