#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/ports/ports.h"

namespace engine {

/// A font opened at one pixel size and outline width.
struct FontFace {
  FontId id = -1;
  int pixelSize = 0;
  int outline = 0;
  FontMetrics metrics;
};

/// One rasterised glyph and where it lies in the glyph pages. Sizes are in pixels, `top` up from the baseline.
struct Glyph {
  TextureId texture = 0;  // 0 for blanks
  Rect uv;
  int width = 0, height = 0, left = 0, top = 0;
  float advance = 0;
  bool present = true;  // false when the font has no such glyph
};

/// Opens fonts by name and keeps their glyphs in our own pages, rasterised on first use at the pixel size the text is
/// shown at, so text stays sharp at any window size. Fonts come from the compiled assets, or from the system's copy
/// of the same family when the assets lack them.
class FontLibrary {
 public:
  static constexpr int kPageSize = 2048;
  static constexpr const char* kSystemFolder = "/usr/share/fonts/opentype/mplus/";

  FontLibrary(FontPort& fonts, RenderPort& render, std::string assetRoot);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;

  /// Null when the font cannot be opened; that is logged once per name.
  const FontFace* Face(const std::string& name, int pixelSize, int outline);
  const Glyph& GlyphOf(const FontFace& face, char32_t codePoint);
  /// Where a font of that name is read from: a bare name is an .otf of the assets' fonts folder.
  std::string PathOf(const std::string& name) const;
  size_t pageCount() const { return pages_.size(); }

 private:
  struct Page {
    TextureInfo texture;
    int x = 0, y = 0, shelf = 0;
  };
  bool Place(int width, int height, Page*& page, int& x, int& y);
  void Upload(const GlyphBitmap& bitmap, Glyph& glyph);

  FontPort& fonts_;
  RenderPort& render_;
  std::string assetRoot_;
  std::map<std::tuple<std::string, int, int>, FontFace> faces_;
  std::map<std::string, bool> failed_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::vector<Page> pages_;
  std::vector<uint8_t> rgba_;
};

}  // namespace engine
