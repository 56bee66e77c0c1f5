/*
 * Samples curves and gradients: Evaluate settles the empty, single-key and out-of-span cases
 * itself, and leaves Locate to find the pair of keys to blend.
 */
#include "engine/world/curves.h"

namespace engine {
namespace {

// Where t falls between two neighbouring keys: the index of the later key and how far along, 0-1.
template <class Keys>
std::pair<size_t, float> Locate(const Keys& keys, float t) {
  // Needs at least two keys. Starting at 1 and stopping at the last keeps both next - 1 and next
  // valid.
  size_t next = 1;
  while (next < keys.size() - 1 && keys[next].time < t) ++next;
  float span = keys[next].time - keys[next - 1].time;
  // Keys at practically the same time make a hard step: the later one's value is taken instead of
  // dividing by zero.
  float along = span > 1e-6f ? (t - keys[next - 1].time) / span : 1.f;
  return {next, Clamp01(along)};
}

}  // namespace

float Curve::Evaluate(float t) const {
  if (keys_.empty()) return constant_;
  if (keys_.size() == 1 || t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  auto [next, along] = Locate(keys_, t);
  return Lerp(keys_[next - 1].value, keys_[next].value, along);
}

Color Gradient::Evaluate(float t) const {
  if (keys_.empty()) return {};
  if (keys_.size() == 1 || t <= keys_.front().time) return keys_.front().color;
  if (t >= keys_.back().time) return keys_.back().color;
  auto [next, along] = Locate(keys_, t);
  return Lerp(keys_[next - 1].color, keys_[next].color, along);
}

}  // namespace engine
