#pragma once
#include <string>
#include <vector>

#include "engine/ports/ports.h"

namespace engine {

/// Rasterises glyphs with SDL_ttf, each font file opened once for each pixel size and outline. A font missing from
/// the assets is looked for among the system's M+ fonts, which cover all five of the game's languages.
class TtfFonts final : public FontPort {
 public:
  explicit TtfFonts(std::string systemFolder = "/usr/share/fonts/opentype/mplus");
  ~TtfFonts() override;
  TtfFonts(const TtfFonts&) = delete;

  FontId OpenFont(const std::string& path, int pixelSize, int outline) override;
  FontMetrics Metrics(FontId font) override;
  bool HasGlyph(FontId font, char32_t codepoint) override;
  GlyphBitmap Rasterize(FontId font, char32_t codepoint) override;
  float Kerning(FontId font, char32_t left, char32_t right) override;

 private:
  struct Face;
  Face* Find(FontId font);
  std::string Locate(const std::string& path) const;

  std::string systemFolder_;
  bool started_ = false;
  std::vector<Face> faces_;
};

}  // namespace engine
