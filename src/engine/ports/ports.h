#pragma once
// The narrow door between the engine and the machine it runs on. The platform floor makes these real; tests and
// tools use the null forms below or their own.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

struct TextureInfo {
  TextureId id = 0;
  int width = 0, height = 0;  // pixels
};

/// Textures and the frame's triangles.
class RenderPort {
 public:
  virtual ~RenderPort() = default;
  /// Loads a PNG, premultiplying its alpha. With `grey`, a desaturated copy for locked things.
  virtual std::optional<TextureInfo> LoadTexture(const std::string& path, bool grey) = 0;
  /// A texture from straight RGBA8 pixels (for glyph pages), later updated in place.
  virtual TextureInfo CreateTexture(int width, int height, const uint8_t* rgba) = 0;
  virtual void UpdateTexture(TextureId id, int x, int y, int width, int height, const uint8_t* rgba) = 0;
  virtual void FreeTexture(TextureId id) = 0;
  /// The drawable area in pixels.
  virtual Vec2 PixelSize() const = 0;
  /// Draws a frame: design units map to pixels by `designToPixel`.
  virtual void Submit(const DrawList& list, const Affine& designToPixel, Color clear) = 0;
  /// The last submitted frame as straight RGBA8 rows, top first.
  virtual std::vector<uint8_t> ReadPixels(int& width, int& height) = 0;
};

struct GlyphBitmap {
  int width = 0, height = 0;      // pixels; 0 for a space
  int left = 0, top = 0;          // offset of the bitmap from the pen, y up from the baseline
  float advance = 0;              // pixels
  std::vector<uint8_t> coverage;  // width * height
};

struct FontMetrics {
  float ascent = 0, descent = 0, lineHeight = 0;  // pixels; descent is negative
};

using FontId = int;

/// Rasterises glyphs; the engine packs them into its own pages.
class FontPort {
 public:
  virtual ~FontPort() = default;
  /// A font file at a pixel size, with an outline of that many pixels (0 for none). -1 when it cannot be opened.
  virtual FontId OpenFont(const std::string& path, int pixelSize, int outline) = 0;
  virtual FontMetrics Metrics(FontId font) = 0;
  virtual bool HasGlyph(FontId font, char32_t codepoint) = 0;
  virtual GlyphBitmap Rasterize(FontId font, char32_t codepoint) = 0;
  virtual float Kerning(FontId font, char32_t left, char32_t right) = 0;
};

using ClipId = int;
using VoiceId = int;

/// Plays decoded sound. With no device every call succeeds and nothing is heard.
class AudioPort {
 public:
  virtual ~AudioPort() = default;
  virtual ClipId LoadClip(const std::string& path) = 0;  // -1 when it cannot be read
  virtual float ClipSeconds(ClipId clip) = 0;
  virtual VoiceId Play(ClipId clip, float volume, float pitch, bool loop) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual bool IsPlaying(VoiceId voice) = 0;
};

struct WebResponse {
  int status = 0;  // 0 when no answer came
  std::string body;
  std::string error;  // empty on success
};

using RequestId = int;

/// Web requests that never block a step: start one, then poll.
class WebPort {
 public:
  virtual ~WebPort() = default;
  virtual RequestId Get(const std::string& url, double timeoutSeconds, size_t maxBytes) = 0;
  /// The answer once it has come (or failed); then the request is forgotten.
  virtual std::optional<WebResponse> Poll(RequestId id) = 0;
  virtual void Cancel(RequestId id) = 0;
};

/// The device and what it offers besides drawing and sound.
class DevicePort {
 public:
  virtual ~DevicePort() = default;
  /// The device's language number (the engine's list: 10 English, 22 Japanese, 28 Portuguese, 34 Spanish, 39
  /// Vietnamese…).
  virtual int Language() = 0;
  virtual std::string UniqueId() = 0;
  virtual std::string PlatformName() = 0;
  /// Opens an http, https or market link with the system's handler; false when refused.
  virtual bool OpenLink(const std::string& url) = 0;
  virtual void Vibrate(int milliseconds) = 0;
  virtual void KeepScreenOn(bool on) = 0;
  virtual void Quit() = 0;
};

}  // namespace engine
