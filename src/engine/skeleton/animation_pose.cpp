// How tracks pose a skeleton: each animation's keys sampled at its time, crossfades blended by their progress.
#include <algorithm>
#include <cmath>

#include "engine/skeleton/animation_state.h"

namespace engine {
namespace {

// Attachments and draw orders cannot blend: they switch half way through a crossfade.
constexpr float kSwitchAlpha = 0.5f;

// Needs at least one key, sorted by time; outside the keyed range the nearest end value holds.
// With values 10 at 0 s and 20 at 2 s, t = 0.5 gives u = 0.25, so an ease that leaves u as it is
// yields 12.5.
template <class T>
T Sample(const std::vector<Keyframe<T>>& keys, float t) {
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe<T>& k) { return v < k.time; });
  // The two returns above leave t strictly between the first and last key, so both neighbours
  // exist.
  const Keyframe<T>& prev = *(next - 1);
  float span = next->time - prev.time;
  float u = span > 0 ? (t - prev.time) / span : 1;
  return Lerp(prev.value, next->value, Evaluate(prev.ease, u));
}

// The last key at or before t; null before the first.
template <class K>
const K* Stepped(const std::vector<K>& keys, float t) {
  // Where several keys share a time, the last of them wins.
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const K& k) { return v < k.time; });
  return next == keys.begin() ? nullptr : &*(next - 1);
}

template <class T>
T Mix(T current, T target, float alpha) {
  return alpha >= 1 ? target : Lerp(current, target, alpha);
}

// Angles blend the short way round, so a crossfade from 170 to -170 degrees turns 20 and not 340.
float MixAngle(float current, float target, float alpha) {
  if (alpha >= 1) return target;
  // The remainder lies within -180 to 180: -170 - 170 = -340 becomes 20, so half way the angle is
  // 180. The sum is not wrapped, and may pass 180.
  float delta = std::remainder(target - current, 360.f);
  return current + delta * alpha;
}

// Rotation and translation keys are offsets from rest and scale keys are factors on it. The result
// is blended over what the skeleton already holds, so a channel without keys keeps the pose from
// below.
void PoseBones(const AnimationData& a, float t, const SkeletonData& data, Skeleton& s, float alpha) {
  for (const BoneTimeline& timeline : a.bones) {
    BonePose& pose = s.bones()[static_cast<size_t>(timeline.bone)];
    const BonePose& rest = data.bones[static_cast<size_t>(timeline.bone)].rest;
    if (!timeline.rotate.empty())
      pose.rotation = MixAngle(pose.rotation, rest.rotation + Sample(timeline.rotate, t), alpha);
    if (!timeline.translate.empty())
      pose.position = Mix(pose.position, rest.position + Sample(timeline.translate, t), alpha);
    if (!timeline.scale.empty()) pose.scale = Mix(pose.scale, rest.scale * Sample(timeline.scale, t), alpha);
  }
}

void PoseSlots(const AnimationData& a, float t, Skeleton& s, float alpha) {
  for (const SlotTimeline& timeline : a.slots) {
    SlotPose& pose = s.slots()[static_cast<size_t>(timeline.slot)];
    // Unlike bone keys, a colour key replaces the slot's colour and is not relative to rest.
    if (!timeline.color.empty()) pose.color = Mix(pose.color, Sample(timeline.color, t), alpha);
    if (alpha < kSwitchAlpha || timeline.attachment.empty()) continue;
    // Before the first key the slot keeps what it shows; a key without a value empties it.
    if (const auto* key = Stepped(timeline.attachment, t))
      s.SetAttachment(timeline.slot, key->value ? &*key->value : nullptr);
  }
  if (alpha < kSwitchAlpha) return;
  if (const DrawOrderKey* key = Stepped(a.drawOrder, t)) s.drawOrder() = key->order;
}

// What the entry and those it fades from key, together.
uint8_t FadingChannels(const TrackEntry* e, const std::vector<uint8_t> AnimationData::*channels, size_t index) {
  uint8_t keyed = 0;
  for (; e; e = e->from()) keyed |= (e->animation().*channels)[index];
  return keyed;
}

}  // namespace

// Rebuilds the pose from rest on each call, so nothing carries over from the last one. Tracks go
// in ascending order, which lets a higher one overwrite or blend over the lower.
void AnimationState::Apply(Skeleton& skeleton) {
  skeleton.SetToSetupPose();
  for (const Track& track : tracks_) {
    if (!track.current) continue;
    // Copied before this track touches the skeleton, because HandBack needs the pose without it.
    // Tracks that are not crossfading skip the copy.
    if (track.current->from_) {
      below_ = skeleton.bones();
      belowSlots_ = skeleton.slots();
      belowOrder_ = skeleton.drawOrder();
    }
    ApplyEntry(*track.current, skeleton);
  }
}

// Recurses to the oldest entry of the crossfade chain first, then blends each newer one over the
// result.
void AnimationState::ApplyEntry(const TrackEntry& entry, Skeleton& skeleton) const {
  float alpha = 1;
  if (entry.from_) {
    ApplyEntry(*entry.from_, skeleton);
    // 0.1 s into a 0.4 s mix gives 0.25. A zero duration must not be divided by, and shows the new
    // entry in full.
    alpha = entry.mixDuration_ > 0 ? std::min(entry.mixTime_ / entry.mixDuration_, 1.f) : 1;
  }
  float t = entry.AnimationTime();
  PoseBones(entry.animation(), t, *data_, skeleton, alpha);
  PoseSlots(entry.animation(), t, skeleton, alpha);
  if (entry.from_) HandBack(entry, skeleton, alpha);
}

// What only the entries being faded out key goes back, by the crossfade's progress, to what lay below the track.
void AnimationState::HandBack(const TrackEntry& entry, Skeleton& skeleton, float alpha) const {
  const AnimationData& a = entry.animation();
  for (size_t i = 0; i < below_.size(); ++i) {
    // If the old entries key rotation and translation and the new one only rotation, just
    // translation is left here; PoseBones has already blended the rotation.
    uint8_t leaving = FadingChannels(entry.from_.get(), &AnimationData::boneChannels, i) & ~a.boneChannels[i];
    BonePose& pose = skeleton.bones()[i];
    // A bone left at 30 degrees over a lower pose of 10 stands at 25 when alpha is 0.25, and
    // reaches 10 as the fade ends, so dropping the old entry causes no jump.
    if (leaving & kRotateChannel) pose.rotation = MixAngle(pose.rotation, below_[i].rotation, alpha);
    if (leaving & kTranslateChannel) pose.position = Mix(pose.position, below_[i].position, alpha);
    if (leaving & kScaleChannel) pose.scale = Mix(pose.scale, below_[i].scale, alpha);
  }
  for (size_t i = 0; i < belowSlots_.size(); ++i) {
    uint8_t leaving = FadingChannels(entry.from_.get(), &AnimationData::slotChannels, i) & ~a.slotChannels[i];
    SlotPose& pose = skeleton.slots()[i];
    if (leaving & kColorChannel) pose.color = Mix(pose.color, belowSlots_[i].color, alpha);
    // Switches at the same moment as PoseSlots, so old and new attachments change over together.
    if ((leaving & kAttachmentChannel) && alpha >= kSwitchAlpha)
      skeleton.SetAttachment(static_cast<int>(i), belowSlots_[i].attachmentName);
  }
  bool orderLeaving = false;
  for (const TrackEntry* e = entry.from_.get(); e; e = e->from()) orderLeaving |= !e->animation().drawOrder.empty();
  if (orderLeaving && a.drawOrder.empty() && alpha >= kSwitchAlpha) skeleton.drawOrder() = belowOrder_;
}

}  // namespace engine
