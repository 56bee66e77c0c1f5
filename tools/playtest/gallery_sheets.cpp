// The gallery's pictures: frames read back from the renderer, and contact sheets of them with their names.
#include <stb/stb_image_write.h>

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/ports/ports.h"
#include "gallery.h"

namespace playtest {
namespace {

constexpr int kLabelHeight = 22;  // pixels under each cell of a sheet
constexpr int kLabelSize = 15;
// Separates neighbouring cells and also forms the border around the whole sheet.
constexpr int kGap = 4;
constexpr uint8_t kSheetInk[3] = {0x17, 0x0f, 0x2e};

/// The sheet being laid out: RGBA, opaque ink where nothing is drawn.
struct Canvas {
  int width, height;
  std::vector<uint8_t> rgba;
  // Every pixel starts opaque, so later drawing needs to touch only the three colour bytes.
  Canvas(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4) {
    for (size_t i = 0; i < rgba.size(); i += 4) {
      std::copy(std::begin(kSheetInk), std::end(kSheetInk), rgba.begin() + static_cast<long>(i));
      rgba[i + 3] = 255;
    }
  }
  // There is no bounds check here: callers must keep x and y inside the sheet, as Label does by
  // skipping outside pixels.
  uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + x) * 4]; }
};

/// Writes `text` in white from the pen at (x, baseline), cut off at `right`.
void Label(Game& game, Canvas& sheet, engine::FontId font, const std::string& text, int x, int baseline, int right) {
  engine::FontPort& fonts = game.engine().fonts();
  float pen = static_cast<float>(x);
  for (unsigned char ch : text) {  // the names are ASCII: template names and upper-case hero names
    engine::GlyphBitmap glyph = fonts.Rasterize(font, ch);
    const int gx = static_cast<int>(pen) + glyph.left, gy = baseline - glyph.top;
    // The name ends before the first glyph that would cross the limit, so it can't run into the
    // next cell's label.
    if (gx + glyph.width > right) return;
    for (int y = 0; y < glyph.height; ++y)
      for (int xx = 0; xx < glyph.width; ++xx) {
        const int px = gx + xx, py = gy + y;
        if (px < 0 || py < 0 || px >= sheet.width || py >= sheet.height) continue;
        const int a = glyph.coverage[static_cast<size_t>(y) * static_cast<size_t>(glyph.width) + xx];
        uint8_t* d = sheet.At(px, py);
        // Blends towards white by the glyph's coverage: a channel of 23 under coverage 128 becomes
        // (23 * 127 + 255 * 128) / 255 = 139. Coverage 0 leaves the ink as it was.
        for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>((d[c] * (255 - a) + 255 * a) / 255);
      }
    pen += glyph.advance;
  }
}

}  // namespace

// Draws the game as it stands, without stepping it, over an opaque black ground.
Picture Take(Game& game, const std::string& name) {
  game.Draw();
  return TakeList(game, game.frame(), name, engine::Color{0, 0, 0, 1});
}

Picture TakeList(Game& game, const engine::DrawList& list, const std::string& name, engine::Color clear) {
  Picture picture{name};
  // The list has to be submitted before the read-back, which also supplies the picture's size:
  // until then only its name is set.
  game.render().Submit(list, game.DesignToPixel(), clear);
  picture.pixels = game.render().ReadPixels(picture.width, picture.height);
  return picture;
}

void WritePng(const Picture& picture, const std::filesystem::path& file) {
  stbi_write_png(file.c_str(), picture.width, picture.height, 4, picture.pixels.data(), picture.width * 4);
}

/// Each pixel is the average of the block it stands for, so that thin lines shrink into soft ones instead of breaking
/// up.
Picture Thumbnail(const Picture& p, int shrink) {
  // Division rounds down, so leftover columns and rows at the right and bottom are dropped: 100
  // pixels shrunk by 3 give 33, and the last one is never read. This also keeps every block inside
  // the source.
  Picture small{p.name, p.width / shrink, p.height / shrink};
  small.pixels.resize(static_cast<size_t>(small.width) * static_cast<size_t>(small.height) * 4);
  for (int y = 0; y < small.height; ++y)
    for (int x = 0; x < small.width; ++x) {
      int sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < shrink; ++dy)
        for (int dx = 0; dx < shrink; ++dx) {
          const uint8_t* s =
              &p.pixels[(static_cast<size_t>(y * shrink + dy) * static_cast<size_t>(p.width) + x * shrink + dx) * 4];
          for (int c = 0; c < 4; ++c) sum[c] += s[c];
        }
      uint8_t* d = &small.pixels[(static_cast<size_t>(y) * static_cast<size_t>(small.width) + x) * 4];
      for (int c = 0; c < 4; ++c) d[c] = static_cast<uint8_t>(sum[c] / (shrink * shrink));
    }
  return small;
}

void WriteSheet(Game& game, const std::vector<Picture>& thumbnails, const std::filesystem::path& file, int columns) {
  // The first thumbnail sets the cell size for all of them; with none, or an empty first one, no
  // file is written.
  if (thumbnails.empty() || thumbnails[0].width == 0) return;
  const int w = thumbnails[0].width, h = thumbnails[0].height;
  const int cellW = w + kGap, cellH = h + kLabelHeight + kGap;
  // Rounds up so that a partly filled last row still gets its space: 13 thumbnails in 5 columns
  // need (13 + 4) / 5 = 3 rows.
  const int rows = (static_cast<int>(thumbnails.size()) + columns - 1) / columns;
  Canvas sheet(cellW * columns + kGap, cellH * rows + kGap);
  const engine::FontId font =
      game.engine().fonts().OpenFont(game.engine().assetRoot() + "/fonts/Mplus1-Bold.otf", kLabelSize, 0);
  for (size_t i = 0; i < thumbnails.size(); ++i) {
    // Cells fill row by row: with 5 columns, index 7 lands in column 2 of row 1, both counted from
    // 0.
    const int ox = kGap + static_cast<int>(i % static_cast<size_t>(columns)) * cellW;
    const int oy = kGap + static_cast<int>(i / static_cast<size_t>(columns)) * cellH;
    const Picture& p = thumbnails[i];
    // A thumbnail larger than the first is cropped to the cell, and a smaller one leaves ink
    // showing around it.
    for (int y = 0; y < std::min(h, p.height); ++y)
      for (int x = 0; x < std::min(w, p.width); ++x) {
        // Copies colour only, so the sheet stays opaque whatever alpha the thumbnail has.
        std::copy_n(&p.pixels[(static_cast<size_t>(y) * static_cast<size_t>(p.width) + x) * 4], 3,
                    sheet.At(ox + x, oy + y));
      }
    // Without a font the sheet is still written, just unlabelled. The baseline sits 6 pixels above
    // the label strip's lower edge, leaving room for descenders.
    if (font >= 0) Label(game, sheet, font, p.name, ox + 2, oy + h + kLabelHeight - 6, ox + w);
  }
  stbi_write_png(file.c_str(), sheet.width, sheet.height, 4, sheet.rgba.data(), sheet.width * 4);
}

}  // namespace playtest
