#pragma once
#include <initializer_list>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A value that changes over a 0-1 span (a line's length, a particle's life): keys joined by straight lines, held
/// flat before the first key and after the last. No keys reads as a constant.
class Curve {
 public:
  struct Key {
    float time, value;
  };
  Curve(float constant = 1) : constant_(constant) {}
  Curve(std::initializer_list<Key> keys) : keys_(keys) {}
  float Evaluate(float t) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  float constant_ = 1;
  std::vector<Key> keys_;  // in rising time
};

/// Colours over a 0-1 span, joined like a curve's keys. No keys reads as plain white.
class Gradient {
 public:
  struct Key {
    float time;
    Color color;
  };
  Gradient() = default;
  Gradient(Color constant) : keys_{{0, constant}} {}
  Gradient(std::initializer_list<Key> keys) : keys_(keys) {}
  Color Evaluate(float t) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;  // in rising time
};

/// A value drawn anew for each particle, uniformly between two bounds.
struct FloatRange {
  float min = 0, max = 0;
  constexpr FloatRange() = default;
  constexpr FloatRange(float value) : min(value), max(value) {}
  constexpr FloatRange(float low, float high) : min(low), max(high) {}
};

/// A colour drawn anew for each particle, somewhere on the straight way between two colours.
struct ColorRange {
  Color min, max;
  constexpr ColorRange() = default;
  constexpr ColorRange(Color color) : min(color), max(color) {}
  constexpr ColorRange(Color low, Color high) : min(low), max(high) {}
};

}  // namespace engine
