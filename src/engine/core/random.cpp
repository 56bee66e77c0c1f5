/*
 * Produces a repeatable sequence of numbers from a seed and maps it onto ranges.
 */
#include "engine/core/random.h"

namespace engine {

void Random::Seed(uint64_t seed) {
  state_ = 0;
  // The generator needs an odd increment to run through its full period.
  increment_ = (seed << 1u) | 1u;
  NextU32();
  state_ += seed;
  NextU32();
}

uint32_t Random::NextU32() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + increment_;
  auto shifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  // The mask keeps the left shift below 32 when rot is 0.
  return (shifted >> rot) | (shifted << ((-rot) & 31u));
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Scales by the high half of the product: a draw of 0x80000000 with span 6 gives 3.
  return static_cast<int>(min + static_cast<int64_t>((uint64_t{NextU32()} * span) >> 32u));
}

float Random::Value() { return static_cast<float>(NextU32() >> 8u) / static_cast<float>((1u << 24u) - 1u); }

}  // namespace engine
