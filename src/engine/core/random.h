#pragma once
#include <cstdint>

namespace engine {

/// A small, fast, seeded generator (PCG32). Every random choice in the game draws from one of these, so that a run
/// with the same seed repeats exactly.
class Random {
 public:
  explicit Random(uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t NextU32();
  /// A uniform integer in [min, max); min when max <= min.
  int Range(int min, int max);
  /// A uniform float in [0, 1].
  float Value();
  /// A uniform float in [min, max].
  float Range(float min, float max) { return min + (max - min) * Value(); }

 private:
  uint64_t state_ = 0, increment_ = 1;
};

}  // namespace engine
