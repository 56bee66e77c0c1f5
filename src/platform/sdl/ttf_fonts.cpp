/*
 * Turns glyphs into coverage bitmaps through SDL_ttf, behind font ids that are indices into
 * `faces_`. OpenFont finds or adds a face; the other calls resolve the id with Find and answer an
 * unknown one with an empty or zero result. Rasterize draws a glyph's cell, trims it with CopyInk
 * and turns cell positions into offsets from the pen and the baseline. Faces stay until the
 * destructor, so an id holds for the object's life.
 */
#include "platform/sdl/ttf_fonts.h"

#include <SDL_ttf.h>

#include <filesystem>

#include "engine/core/log.h"

namespace engine {
namespace {

uint8_t AlphaAt(const SDL_Surface* argb, int x, int y) {
  // The pitch is in bytes and a pixel takes 4: with a pitch of 64, x 3 and y 2 give index 2 * 64 /
  // 4 + 3 = 35.
  return static_cast<uint8_t>(static_cast<const Uint32*>(argb->pixels)[y * argb->pitch / 4 + x] >> 24);
}

// Keeps only the rows and columns of the cell that are inked; left and top are where they start in the cell.
void CopyInk(const SDL_Surface* argb, GlyphBitmap& glyph) {
  // Starts as an inside-out box, so the first inked pixel sets all four edges and a cell without
  // ink keeps x1 < x0. Ink in columns 2 to 5 gives left 2 and width 4.
  int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
  for (int y = 0; y < argb->h; ++y)
    for (int x = 0; x < argb->w; ++x)
      if (AlphaAt(argb, x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  if (x1 < x0) return;  // a space
  glyph.width = x1 - x0 + 1;
  glyph.height = y1 - y0 + 1;
  glyph.left = x0;
  glyph.top = y0;
  glyph.coverage.resize(static_cast<size_t>(glyph.width * glyph.height));
  for (int y = 0; y < glyph.height; ++y)
    for (int x = 0; x < glyph.width; ++x)
      glyph.coverage[static_cast<size_t>(y * glyph.width + x)] = AlphaAt(argb, x0 + x, y0 + y);
}

}  // namespace

struct TtfFonts::Face {
  std::string path;
  int pixelSize = 0, outline = 0;
  TTF_Font* font = nullptr;
};

TtfFonts::TtfFonts(std::string systemFolder) : systemFolder_(std::move(systemFolder)) {
  started_ = TTF_Init() == 0;
  if (!started_) LogError("Cannot start the font library: {}", TTF_GetError());
}

TtfFonts::~TtfFonts() {
  for (auto& face : faces_) TTF_CloseFont(face.font);
  if (started_) TTF_Quit();
}

std::string TtfFonts::Locate(const std::string& path) const {
  if (std::filesystem::exists(path)) return path;
  std::string system = systemFolder_ + "/" + std::filesystem::path(path).filename().string();
  // When neither place has the file, the asked path comes back and opening it fails in OpenFont.
  return std::filesystem::exists(system) ? system : path;
}

FontId TtfFonts::OpenFont(const std::string& path, int pixelSize, int outline) {
  // Matches the path as asked for, not as located. Failures are not remembered, so a later call
  // tries the file again.
  for (size_t i = 0; i < faces_.size(); ++i)
    if (faces_[i].path == path && faces_[i].pixelSize == pixelSize && faces_[i].outline == outline)
      return static_cast<FontId>(i);
  if (!started_ || pixelSize <= 0) return -1;
  TTF_Font* font = TTF_OpenFont(Locate(path).c_str(), pixelSize);
  if (!font) {
    LogError("Cannot open font {}: {}", path, TTF_GetError());
    return -1;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  TTF_SetFontKerning(font, 1);
  TTF_SetFontOutline(font, std::max(0, outline));
  faces_.push_back({path, pixelSize, outline, font});
  return static_cast<FontId>(faces_.size() - 1);
}

TtfFonts::Face* TtfFonts::Find(FontId font) {
  // Points into a vector: the next OpenFont that adds a face may invalidate it.
  return font >= 0 && static_cast<size_t>(font) < faces_.size() ? &faces_[static_cast<size_t>(font)] : nullptr;
}

FontMetrics TtfFonts::Metrics(FontId font) {
  Face* face = Find(font);
  if (!face) return {};
  // SDL_ttf grows the ascent of an outlined font by twice the outline; the ink reaches one outline above and below.
  float outline = static_cast<float>(face->outline);
  return {static_cast<float>(TTF_FontAscent(face->font)) - outline,
          static_cast<float>(TTF_FontDescent(face->font)) - outline, static_cast<float>(TTF_FontLineSkip(face->font))};
}

bool TtfFonts::HasGlyph(FontId font, char32_t codepoint) {
  Face* face = Find(font);
  return face && TTF_GlyphIsProvided32(face->font, codepoint) != 0;
}

GlyphBitmap TtfFonts::Rasterize(FontId font, char32_t codepoint) {
  GlyphBitmap glyph;
  Face* face = Find(font);
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (!face || TTF_GlyphMetrics32(face->font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return glyph;
  glyph.advance = static_cast<float>(advance);
  SDL_Surface* cell = TTF_RenderGlyph32_Blended(face->font, codepoint, SDL_Color{255, 255, 255, 255});
  SDL_Surface* argb = cell ? SDL_ConvertSurfaceFormat(cell, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  SDL_FreeSurface(cell);
  if (!argb) return glyph;
  // The cell is a whole line tall, padded by the outline on every side, with the baseline that far below the plain
  // ascent.
  CopyInk(argb, glyph);
  if (glyph.width > 0) {
    glyph.left -= face->outline;
    // Turns a row counted downwards into a height above the baseline: with ascent 30, outline 2
    // and first inked row 5, the top is 30 - 2 - 5 = 23.
    glyph.top = TTF_FontAscent(face->font) - face->outline - glyph.top;
  }
  SDL_FreeSurface(argb);
  return glyph;
}

float TtfFonts::Kerning(FontId font, char32_t left, char32_t right) {
  Face* face = Find(font);
  return face ? static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face->font, left, right)) : 0.f;
}

}  // namespace engine
