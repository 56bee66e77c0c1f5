#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/tween/ease.h"

namespace engine {

/// A bone's local transform relative to its parent: rest values in the data, animated ones in a pose.
struct BonePose {
  Vec2 position;
  float rotation = 0;  // degrees, counter-clockwise
  Vec2 scale{1, 1};
};

struct BoneData {
  std::string name;
  int parent = -1;  // always listed before its children
  float length = 0;
  BonePose rest;
};

struct SlotData {
  std::string name;
  int bone = 0;
  std::optional<std::string> attachment;  // shown at rest; none for an empty slot
  Color color;
  Blend blend = Blend::Normal;
};

/// A picture hung on a slot's bone.
struct AttachmentData {
  std::string name;
  std::string sprite;  // "group/name"
  BonePose offset;     // relative to the bone
};

/// A named set of attachments per slot. A skin may fill only some slots; the rest come from "default".
struct SkinData {
  std::string name;
  std::vector<std::map<std::string, int, std::less<>>> slots;  // per slot: attachment name -> attachment index
};

/// A keyframe: the value at `time`, eased with `ease` on the way to the next key.
template <class T>
struct Keyframe {
  float time = 0;
  T value{};
  Ease ease = Ease::Linear;
};

struct BoneTimeline {
  int bone = 0;
  std::vector<Keyframe<float>> rotate;    // degrees added to the rest rotation
  std::vector<Keyframe<Vec2>> translate;  // added to the rest position
  std::vector<Keyframe<Vec2>> scale;      // multiplies the rest scale
};

/// Switches the slot's attachment at a key's time (none hides it) and eases its colour.
struct SlotTimeline {
  int slot = 0;
  std::vector<Keyframe<std::optional<std::string>>> attachment;
  std::vector<Keyframe<Color>> color;
};

struct DrawOrderKey {
  float time = 0;
  std::vector<int> order;  // every slot once, back to front
};

/// What an animation says at a moment: a hit lands, a card opens.
struct SkeletonEvent {
  std::string name;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

/// The channels an animation keys, per bone and per slot, so that a mix knows what to hand back.
inline constexpr uint8_t kRotateChannel = 1, kTranslateChannel = 2, kScaleChannel = 4;
inline constexpr uint8_t kAttachmentChannel = 1, kColorChannel = 2;

struct AnimationData {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
  std::vector<DrawOrderKey> drawOrder;
  std::vector<SkeletonEvent> events;  // by time
  std::vector<uint8_t> boneChannels;  // per bone of the rig
  std::vector<uint8_t> slotChannels;  // per slot of the rig
};

/// A rig as loaded: its bones, slots, skins, animations and the crossfade times between them. Shared by every
/// figure that shows it, and never changed once loaded.
class SkeletonData {
 public:
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<AttachmentData> attachments;
  std::vector<SkinData> skins;  // "default" first
  std::vector<AnimationData> animations;
  float defaultMix = 0;
  std::map<std::pair<std::string, std::string>, float> mixes;  // (from, to) -> seconds

  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  const SkinData* FindSkin(std::string_view name) const;
  const AnimationData* FindAnimation(std::string_view name) const;
  float MixDuration(const AnimationData& from, const AnimationData& to) const;

  /// Reads a rig from its JSON text; null with the reason in `error` when it is broken.
  static std::unique_ptr<SkeletonData> Parse(std::string_view json, std::string& error);
};

}  // namespace engine
