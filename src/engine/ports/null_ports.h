#pragma once
#include <map>

#include "engine/ports/ports.h"
#include "engine/time/clock.h"

namespace engine {

/// Draws nothing, but knows the sizes of the pictures it was asked to load, from their files.
class NullRender final : public RenderPort {
 public:
  explicit NullRender(Vec2 pixelSize = {1280, 720}) : size_(pixelSize) {}
  std::optional<TextureInfo> LoadTexture(const std::string& path, bool grey) override;
  TextureInfo CreateTexture(int width, int height, const uint8_t*) override { return {next_++, width, height}; }
  void UpdateTexture(TextureId, int, int, int, int, const uint8_t*) override {}
  void FreeTexture(TextureId) override {}
  Vec2 PixelSize() const override { return size_; }
  void Submit(const DrawList& list, const Affine&, Color) override { lastBatches = list.batches().size(); }
  std::vector<uint8_t> ReadPixels(int& width, int& height) override;
  void SetPixelSize(Vec2 size) { size_ = size; }
  size_t lastBatches = 0;

 private:
  Vec2 size_;
  TextureId next_ = 1;
};

/// Every glyph is a box half as wide as it is tall.
class NullFonts final : public FontPort {
 public:
  FontId OpenFont(const std::string&, int pixelSize, int outline) override;
  FontMetrics Metrics(FontId font) override;
  bool HasGlyph(FontId, char32_t) override { return true; }
  GlyphBitmap Rasterize(FontId font, char32_t codepoint) override;
  float Kerning(FontId, char32_t, char32_t) override { return 0; }

 private:
  std::vector<int> sizes_;
};

/// Silence: every clip loads, and a voice plays until it is stopped.
class NullAudio final : public AudioPort {
 public:
  ClipId LoadClip(const std::string&) override { return nextClip_++; }
  float ClipSeconds(ClipId) override { return 1; }
  VoiceId Play(ClipId, float, float, bool loop) override;
  void SetVolume(VoiceId, float) override {}
  void SetPaused(VoiceId, bool) override {}
  void Stop(VoiceId voice) override { playing_.erase(voice); }
  bool IsPlaying(VoiceId voice) override { return playing_.contains(voice); }

 private:
  ClipId nextClip_ = 1;
  VoiceId nextVoice_ = 1;
  std::map<VoiceId, bool> playing_;
};

/// A network that answers nothing.
class NullWeb final : public WebPort {
 public:
  RequestId Get(const std::string&, double, size_t) override { return next_++; }
  std::optional<WebResponse> Poll(RequestId) override { return WebResponse{0, "", "no network"}; }
  void Cancel(RequestId) override {}

 private:
  RequestId next_ = 1;
};

class NullDevice final : public DevicePort {
 public:
  int Language() override { return language; }
  std::string UniqueId() override { return "test-device"; }
  std::string PlatformName() override { return "test"; }
  bool OpenLink(const std::string& url) override {
    openedLinks.push_back(url);
    return true;
  }
  void Vibrate(int) override { ++vibrations; }
  void KeepScreenOn(bool) override {}
  void Quit() override { quit = true; }

  int language = 10;
  std::vector<std::string> openedLinks;
  int vibrations = 0;
  bool quit = false;
};

/// A steady clock that starts at 2026-01-05 10:00 and moves only when told to.
class NullClock final : public ClockPort {
 public:
  Ticks LocalNow() override;
  double SteadySeconds() override { return 0; }
};

}  // namespace engine
