/*
 * Answers the render, font, audio and clock ports without a device: picture sizes come from PNG
 * headers, glyph boxes from arithmetic on the pixel size, and voices are mere entries in a map.
 */
#include "engine/ports/null_ports.h"

#include <cstdio>

namespace engine {
namespace {

// Reads a PNG's width and height from its header.
bool PngSize(const std::string& path, int& width, int& height) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  // A PNG opens with 8 bytes of signature, 4 of length and 4 of chunk type, so the big-endian
  // width sits at 16 and the height at 20. A shorter file is refused.
  unsigned char header[24];
  bool ok = std::fread(header, 1, sizeof header, file) == sizeof header && header[1] == 'P' && header[2] == 'N';
  std::fclose(file);
  if (!ok) return false;
  auto be32 = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
  width = be32(16);
  height = be32(20);
  return true;
}

}  // namespace

std::optional<TextureInfo> NullRender::LoadTexture(const std::string& path, bool) {
  int w = 0, h = 0;
  if (!PngSize(path, w, h)) return std::nullopt;
  return TextureInfo{next_++, w, h};
}

std::vector<uint8_t> NullRender::ReadPixels(int& width, int& height) {
  width = static_cast<int>(size_.x);
  height = static_cast<int>(size_.y);
  return std::vector<uint8_t>(static_cast<size_t>(width * height * 4), 0);
}

FontId NullFonts::OpenFont(const std::string&, int pixelSize, int) {
  sizes_.push_back(pixelSize);
  // The id is an index into sizes_, so the first font is 0; an id that was never handed out makes
  // at() throw.
  return static_cast<FontId>(sizes_.size() - 1);
}

FontMetrics NullFonts::Metrics(FontId font) {
  float size = static_cast<float>(sizes_.at(static_cast<size_t>(font)));
  return {size * 0.8f, -size * 0.2f, size * 1.2f};
}

GlyphBitmap NullFonts::Rasterize(FontId font, char32_t codepoint) {
  int size = sizes_.at(static_cast<size_t>(font));
  GlyphBitmap g;
  g.advance = static_cast<float>(size) / 2;
  if (codepoint == U' ') return g;
  // At size 20 the box is 10 wide and 16 high, and top equals the height, so it stands on the
  // baseline.
  g.width = size / 2;
  g.height = size * 4 / 5;
  g.top = g.height;
  g.coverage.assign(static_cast<size_t>(g.width * g.height), 255);
  return g;
}

VoiceId NullAudio::Play(ClipId, float, float, bool loop) {
  VoiceId id = nextVoice_++;
  playing_[id] = loop;
  return id;
}

Ticks NullClock::LocalNow() { return DateTime{2026, 1, 5, 10, 0, 0}.ToTicks(); }

}  // namespace engine
