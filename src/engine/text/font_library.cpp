/*
 * Turns a font name and a code point into a rectangle of a texture page, caching faces and glyphs
 * on the way. Face opens the font, GlyphOf rasterises through that face, and Upload copies the
 * bitmap to a spot that Place picks. Pages fill row by row and are kept until the destructor frees
 * them. Both ports are held by reference and must outlive the library.
 */
#include "engine/text/font_library.h"

#include <filesystem>

#include "engine/core/log.h"

namespace engine {

FontLibrary::FontLibrary(FontPort& fonts, RenderPort& render, std::string assetRoot)
    : fonts_(fonts), render_(render), assetRoot_(std::move(assetRoot)) {}

FontLibrary::~FontLibrary() {
  for (auto& page : pages_) render_.FreeTexture(page.texture.id);
}

std::string FontLibrary::PathOf(const std::string& name) const {
  if (name.find('/') != std::string::npos) return name;
  std::string file = name.find('.') == std::string::npos ? name + ".otf" : name;
  std::string own = assetRoot_ + "/fonts/" + file;
  std::error_code error;
  return std::filesystem::exists(own, error) ? own : kSystemFolder + file;
}

const FontFace* FontLibrary::Face(const std::string& name, int pixelSize, int outline) {
  auto key = std::make_tuple(name, pixelSize, outline);
  if (auto it = faces_.find(key); it != faces_.end()) return &it->second;
  FontId id = fonts_.OpenFont(PathOf(name), pixelSize, outline);
  if (id < 0) {
    if (!failed_[name]) LogError("The font {} cannot be opened from {}", name, PathOf(name));
    // The mark silences the log, not the attempt: a later call for this name tries to open the
    // font again.
    failed_[name] = true;
    return nullptr;
  }
  // Map entries do not move, so the pointer stays good while other faces are added.
  return &(faces_[key] = FontFace{id, pixelSize, outline, fonts_.Metrics(id)});
}

const Glyph& FontLibrary::GlyphOf(const FontFace& face, char32_t codePoint) {
  // Face 2 and 'A' (0x41) give the key 0x200000041: the id in the upper 32 bits, the code point in
  // the lower.
  uint64_t key = static_cast<uint64_t>(static_cast<uint32_t>(face.id)) << 32 | codePoint;
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  Glyph glyph;
  glyph.present = fonts_.HasGlyph(face.id, codePoint);
  GlyphBitmap bitmap = fonts_.Rasterize(face.id, codePoint);
  glyph.advance = bitmap.advance;
  glyph.left = bitmap.left;
  glyph.top = bitmap.top;
  if (bitmap.width > 0 && bitmap.height > 0) Upload(bitmap, glyph);
  return glyphs_[key] = glyph;
}

// Expects `page` to be null on entry. Only the last page is tried, and the pointer handed back
// leads into `pages_`, so it holds only until another page is added.
bool FontLibrary::Place(int width, int height, Page*& page, int& x, int& y) {
  constexpr int kGap = 1;  // keeps neighbours from bleeding into each other when filtered
  if (width + kGap > kPageSize || height + kGap > kPageSize) return false;
  if (!pages_.empty()) {
    Page& last = pages_.back();
    // At x 2040 a glyph 20 wide would need 2061, so it starts a new row; below a row 30 high at y
    // 0, that is y 31.
    if (last.x + width + kGap > kPageSize) {
      last.x = 0;
      last.y += last.shelf + kGap;
      last.shelf = 0;
    }
    if (last.y + height + kGap <= kPageSize) page = &last;
  }
  if (!page) {
    std::vector<uint8_t> clear(static_cast<size_t>(kPageSize * kPageSize * 4), 0);
    pages_.push_back({render_.CreateTexture(kPageSize, kPageSize, clear.data())});
    page = &pages_.back();
  }
  x = page->x;
  y = page->y;
  page->x += width + kGap;
  page->shelf = std::max(page->shelf, height);
  return true;
}

void FontLibrary::Upload(const GlyphBitmap& bitmap, Glyph& glyph) {
  Page* page = nullptr;
  int x = 0, y = 0;
  // A glyph too large for a page keeps texture 0 and no size, but its advance is already set.
  if (!Place(bitmap.width, bitmap.height, page, x, y)) return;
  rgba_.resize(static_cast<size_t>(bitmap.width * bitmap.height * 4));
  for (size_t i = 0; i < bitmap.coverage.size(); ++i) {
    rgba_[i * 4] = rgba_[i * 4 + 1] = rgba_[i * 4 + 2] = 255;
    rgba_[i * 4 + 3] = bitmap.coverage[i];
  }
  render_.UpdateTexture(page->texture.id, x, y, bitmap.width, bitmap.height, rgba_.data());
  constexpr float kSize = kPageSize;
  glyph.texture = page->texture.id;
  glyph.uv = {x / kSize, y / kSize, bitmap.width / kSize, bitmap.height / kSize};
  glyph.width = bitmap.width;
  glyph.height = bitmap.height;
}

}  // namespace engine
