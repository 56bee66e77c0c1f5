#pragma once
#include <span>

namespace skyrend {

/// The game's one roulette: u = r x the sum of the weights; walk the weights, subtracting, and take the first that
/// exceeds what is left of u. r is a uniform draw in [0, 1], both ends possible; when the walk ends without an
/// answer (r = 1, or every weight 0) the answer is fallback. A weight of 0 is never chosen.
inline int WeightedPick(std::span<const int> weights, float r, int fallback) {
  int sum = 0;
  for (int weight : weights) sum += weight;
  float u = r * static_cast<float>(sum);
  for (size_t i = 0; i < weights.size(); ++i) {
    if (u < static_cast<float>(weights[i])) return static_cast<int>(i);
    u -= static_cast<float>(weights[i]);
  }
  return fallback;
}

}  // namespace skyrend
