// Rigs are JSON files under rigs/NAME.json:
//
// {
//   "bones": [                           parents before their children; the first bone is the root
//     {"name": "root"},
//     {"name": "torso", "parent": "root", "length": 40, "x": 0, "y": 12, "rotation": 90, "scaleX": 1, "scaleY": 1}
//   ],
//   "slots": [                           back to front: the rest draw order
//     {"name": "body", "bone": "torso", "attachment": "body", "color": "ffffffff", "blend": "normal"}
//   ],                                   colour RRGGBBAA (default white); blend "normal" or "additive"
//   "skins": {                           slot -> attachment name -> picture; other skins may fill only some slots
//     "default": {"body": {"body": {"sprite": "hero/body", "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1}}},
//     "gold": {"body": {"body": {"sprite": "hero/body_gold"}}}
//   },
//   "mix": {"default": 0.1, "pairs": [{"from": "idle", "to": "run", "duration": 0.2}]},
//   "animations": {
//     "idle": {
//       "duration": 1,                   optional: the last key's time otherwise
//       "bones": {"torso": {
//         "rotate": [{"time": 0, "angle": 0, "ease": "InOutSine"}, {"time": 1, "angle": 10}],
//         "translate": [{"time": 0, "x": 0, "y": 0}],
//         "scale": [{"time": 0, "x": 1, "y": 1}]
//       }},
//       "slots": {"body": {
//         "attachment": [{"time": 0.5, "name": "body_hurt"}, {"time": 0.8, "name": null}],
//         "color": [{"time": 0, "color": "ffffffff"}]
//       }},
//       "drawOrder": [{"time": 0.5, "order": ["arm", "body"]}],       every slot once, back to front
//       "events": [{"time": 0.3, "name": "hit", "int": 1, "float": 0.5, "string": "punch"}]
//     }
//   }
// }
//
// Rotation keys add to the rest rotation, translation keys to the rest position, and scale keys multiply the rest
// scale. A key's ease shapes the way to the next key (Linear when unsaid); attachment and draw-order keys switch.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/skeleton/skeleton_data.h"

namespace engine {
namespace {

using Json = nlohmann::json;

struct LoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

float Number(const Json& j, const char* key, float otherwise) {
  auto it = j.find(key);
  if (it == j.end()) return otherwise;
  if (!it->is_number()) throw LoadError(std::string("\"") + key + "\" is not a number");
  return it->get<float>();
}

Color ParseColor(const std::string& hex) {
  if (hex.size() != 8 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    throw LoadError("the colour \"" + hex + "\" is not RRGGBBAA");
  auto value = static_cast<uint32_t>(std::stoul(hex, nullptr, 16));
  return Color::Hex(value >> 8, static_cast<float>(value & 255) / 255.f);
}

BonePose ParsePose(const Json& j) {
  return {{Number(j, "x", 0), Number(j, "y", 0)},
          Number(j, "rotation", 0),
          {Number(j, "scaleX", 1), Number(j, "scaleY", 1)}};
}

Ease ParseEase(const Json& key) {
  if (!key.contains("ease")) return Ease::Linear;
  auto name = key["ease"].get<std::string>();
  if (auto ease = EaseByName(name)) return *ease;
  throw LoadError("unknown ease \"" + name + "\"");
}

template <class T>
void SortByTime(std::vector<T>& items) {
  std::stable_sort(items.begin(), items.end(), [](const T& a, const T& b) { return a.time < b.time; });
}

// A timeline's keys, each read by `value`.
template <class T, class F>
std::vector<Keyframe<T>> ParseKeys(const Json& keys, F value) {
  std::vector<Keyframe<T>> out;
  for (auto& k : keys) out.push_back({Number(k, "time", 0), value(k), ParseEase(k)});
  SortByTime(out);
  return out;
}

void ParseBones(const Json& root, SkeletonData& data) {
  for (auto& b : root.at("bones")) {
    BoneData bone{b.at("name").get<std::string>(), -1, Number(b, "length", 0), ParsePose(b)};
    if (data.FindBone(bone.name) >= 0) throw LoadError("the bone \"" + bone.name + "\" comes twice");
    if (b.contains("parent")) {
      bone.parent = data.FindBone(b["parent"].get<std::string>());
      if (bone.parent < 0) throw LoadError("the bone \"" + bone.name + "\" names a parent that is not above it");
    }
    data.bones.push_back(std::move(bone));
  }
  if (data.bones.empty()) throw LoadError("a rig needs a bone");
}

void ParseSlots(const Json& root, SkeletonData& data) {
  if (!root.contains("slots")) return;
  for (auto& s : root["slots"]) {
    SlotData slot{s.at("name").get<std::string>()};
    if (data.FindSlot(slot.name) >= 0) throw LoadError("the slot \"" + slot.name + "\" comes twice");
    slot.bone = data.FindBone(s.at("bone").get<std::string>());
    if (slot.bone < 0) throw LoadError("the slot \"" + slot.name + "\" names an unknown bone");
    if (s.contains("attachment") && !s["attachment"].is_null()) slot.attachment = s["attachment"].get<std::string>();
    if (s.contains("color")) slot.color = ParseColor(s["color"].get<std::string>());
    std::string blend = s.value("blend", "normal");
    if (blend != "normal" && blend != "additive") throw LoadError("unknown blend \"" + blend + "\"");
    slot.blend = blend == "additive" ? Blend::Additive : Blend::Normal;
    data.slots.push_back(std::move(slot));
  }
}

int SlotNamed(const SkeletonData& data, const std::string& name) {
  int slot = data.FindSlot(name);
  if (slot < 0) throw LoadError("unknown slot \"" + name + "\"");
  return slot;
}

void ParseSkins(const Json& root, SkeletonData& data) {
  data.skins.push_back({"default", std::vector<std::map<std::string, int, std::less<>>>(data.slots.size())});
  if (!root.contains("skins")) return;
  for (auto& [skinName, slots] : root["skins"].items()) {
    if (skinName != "default")
      data.skins.push_back({skinName, std::vector<std::map<std::string, int, std::less<>>>(data.slots.size())});
    SkinData& skin = skinName == "default" ? data.skins.front() : data.skins.back();
    for (auto& [slotName, attachments] : slots.items()) {
      int slot = SlotNamed(data, slotName);
      for (auto& [name, a] : attachments.items()) {
        skin.slots[static_cast<size_t>(slot)][name] = static_cast<int>(data.attachments.size());
        data.attachments.push_back({name, a.at("sprite").get<std::string>(), ParsePose(a)});
      }
    }
  }
}

void ParseBoneTimelines(const Json& bones, const SkeletonData& data, AnimationData& anim) {
  for (auto& [boneName, t] : bones.items()) {
    BoneTimeline timeline{data.FindBone(boneName)};
    if (timeline.bone < 0) throw LoadError("unknown bone \"" + boneName + "\"");
    auto xy = [](float x) { return [x](const Json& k) { return Vec2{Number(k, "x", x), Number(k, "y", x)}; }; };
    if (t.contains("rotate"))
      timeline.rotate = ParseKeys<float>(t["rotate"], [](const Json& k) { return Number(k, "angle", 0); });
    if (t.contains("translate")) timeline.translate = ParseKeys<Vec2>(t["translate"], xy(0));
    if (t.contains("scale")) timeline.scale = ParseKeys<Vec2>(t["scale"], xy(1));
    auto& channels = anim.boneChannels[static_cast<size_t>(timeline.bone)];
    channels |= (timeline.rotate.empty() ? 0 : kRotateChannel) | (timeline.translate.empty() ? 0 : kTranslateChannel) |
                (timeline.scale.empty() ? 0 : kScaleChannel);
    anim.bones.push_back(std::move(timeline));
  }
}

void ParseSlotTimelines(const Json& slots, const SkeletonData& data, AnimationData& anim) {
  for (auto& [slotName, t] : slots.items()) {
    SlotTimeline timeline{SlotNamed(data, slotName)};
    if (t.contains("attachment"))
      timeline.attachment = ParseKeys<std::optional<std::string>>(t["attachment"], [](const Json& k) {
        auto& name = k.at("name");
        return name.is_null() ? std::nullopt : std::optional<std::string>(name.get<std::string>());
      });
    if (t.contains("color"))
      timeline.color =
          ParseKeys<Color>(t["color"], [](const Json& k) { return ParseColor(k.at("color").get<std::string>()); });
    auto& channels = anim.slotChannels[static_cast<size_t>(timeline.slot)];
    channels |= (timeline.attachment.empty() ? 0 : kAttachmentChannel) | (timeline.color.empty() ? 0 : kColorChannel);
    anim.slots.push_back(std::move(timeline));
  }
}

void ParseDrawOrder(const Json& keys, const SkeletonData& data, AnimationData& anim) {
  for (auto& k : keys) {
    DrawOrderKey key{Number(k, "time", 0)};
    for (auto& name : k.at("order")) key.order.push_back(SlotNamed(data, name.get<std::string>()));
    auto sorted = key.order;
    std::sort(sorted.begin(), sorted.end());
    bool everyOnce =
        sorted.size() == data.slots.size() && std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
    if (!everyOnce) throw LoadError("a draw order of \"" + anim.name + "\" must name every slot once");
    anim.drawOrder.push_back(std::move(key));
  }
  SortByTime(anim.drawOrder);
}

void ParseEvents(const Json& events, AnimationData& anim) {
  for (auto& e : events)
    anim.events.push_back({e.at("name").get<std::string>(), Number(e, "time", 0), e.value("int", 0),
                           Number(e, "float", 0), e.value("string", std::string())});
  SortByTime(anim.events);
}

// The time of the last thing that happens, when the animation does not say how long it is.
float LastTime(const AnimationData& a) {
  float last = 0;
  auto see = [&last](const auto& keys) {
    if (!keys.empty()) last = std::max(last, keys.back().time);
  };
  for (auto& t : a.bones) see(t.rotate), see(t.translate), see(t.scale);
  for (auto& t : a.slots) see(t.attachment), see(t.color);
  see(a.drawOrder);
  see(a.events);
  return last;
}

void ParseAnimations(const Json& root, SkeletonData& data) {
  if (!root.contains("animations")) return;
  for (auto& [name, a] : root["animations"].items()) {
    AnimationData anim{name};
    anim.boneChannels.assign(data.bones.size(), 0);
    anim.slotChannels.assign(data.slots.size(), 0);
    if (a.contains("bones")) ParseBoneTimelines(a["bones"], data, anim);
    if (a.contains("slots")) ParseSlotTimelines(a["slots"], data, anim);
    if (a.contains("drawOrder")) ParseDrawOrder(a["drawOrder"], data, anim);
    if (a.contains("events")) ParseEvents(a["events"], anim);
    anim.duration = a.contains("duration") ? Number(a, "duration", 0) : LastTime(anim);
    if (anim.duration < 0) throw LoadError("the animation \"" + name + "\" lasts less than nothing");
    data.animations.push_back(std::move(anim));
  }
}

void ParseMixes(const Json& root, SkeletonData& data) {
  if (!root.contains("mix")) return;
  auto& mix = root["mix"];
  data.defaultMix = std::max(Number(mix, "default", 0), 0.f);
  if (mix.contains("pairs"))
    for (auto& p : mix["pairs"])
      data.mixes[{p.at("from").get<std::string>(), p.at("to").get<std::string>()}] =
          std::max(Number(p, "duration", 0), 0.f);
}

}  // namespace

std::unique_ptr<SkeletonData> SkeletonData::Parse(std::string_view json, std::string& error) {
  auto data = std::make_unique<SkeletonData>();
  try {
    auto root = Json::parse(json);
    ParseBones(root, *data);
    ParseSlots(root, *data);
    ParseSkins(root, *data);
    ParseAnimations(root, *data);
    ParseMixes(root, *data);
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
  return data;
}

int SkeletonData::FindBone(std::string_view name) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return static_cast<int>(i);
  return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].name == name) return static_cast<int>(i);
  return -1;
}

const SkinData* SkeletonData::FindSkin(std::string_view name) const {
  for (auto& skin : skins)
    if (skin.name == name) return &skin;
  return nullptr;
}

const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
  for (auto& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

float SkeletonData::MixDuration(const AnimationData& from, const AnimationData& to) const {
  auto it = mixes.find({from.name, to.name});
  return it != mixes.end() ? it->second : defaultMix;
}

}  // namespace engine
