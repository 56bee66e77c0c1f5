/*
 * Converts float samples one by one to 16-bit integers, scaling the range -1 to 1 to -32767 to
 * 32767.
 */
#include "platform/audio/pcm.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<int16_t> ToPcm16(std::span<const float> samples) {
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // NaN becomes silence, since clamp would let it through and lround has no defined result for
    // it.
    float s = std::isnan(samples[i]) ? 0.f : std::clamp(samples[i], -1.f, 1.f);
    pcm[i] = static_cast<int16_t>(std::lround(s * 32767.f));
  }
  return pcm;
}

}  // namespace engine
