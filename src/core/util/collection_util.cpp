#include "core/util/collection_util.h"

#include <chrono>

namespace skyrend {

std::mutex& CollectionUtil::Lock() {
  static std::mutex lock;
  return lock;
}

engine::Random& CollectionUtil::Generator() {
  // Seeded from the clock until the game seeds it, as a release build would be.
  static engine::Random random(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return random;
}

void CollectionUtil::Seed(uint64_t seed) {
  std::lock_guard guard(Lock());
  Generator().Seed(seed);
}

int CollectionUtil::RandomInt(int min, int max) {
  if (min > max) throw std::out_of_range("'minValue' cannot be greater than maxValue.");
  std::lock_guard guard(Lock());
  return Generator().Range(min, max);
}

}  // namespace skyrend
