#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Decoded samples as 16-bit PCM. Decoders may overshoot ±1 (an OGG's peaks often do); converting straight to
/// integers would wrap those peaks into loud clicks, so they are clamped first.
std::vector<int16_t> ToPcm16(std::span<const float> samples);

}  // namespace engine
