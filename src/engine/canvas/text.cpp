/*
 * Lays text out in its node's box and draws one quad per visible glyph, with an optional outline
 * and caret. Prepare has to run before Draw: it creates the measure and fills the layout that the
 * drawing methods read. Glyphs are rasterised in window pixels while the layout is in design
 * units, so font metrics are divided by the density on their way in and glyph sizes on their way
 * to the screen.
 */
#include "engine/canvas/text.h"

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/text/font_library.h"
#include "engine/text/utf8.h"

namespace engine {

/// Measures a font in design units at the density the text is drawn at, keeping the faces it has opened.
class Text::Measure final : public TextMeasure {
 public:
  Measure(FontLibrary& library, const std::string& font, float density, float outline)
      : library_(library), font_(font), density_(density), outline_(outline) {}

  // At least one pixel, however small the text: size 10 at density 1.5 gives 15, and size 0.2 at
  // density 1 gives 1.
  int PixelSize(float size) const { return std::max(1, static_cast<int>(std::lround(size * density_))); }
  int OutlinePixels() const {
    return outline_ > 0 ? std::max(1, static_cast<int>(std::lround(outline_ * density_))) : 0;
  }
  const FontFace* Face(float size, bool outline) {
    int pixels = PixelSize(size), stroke = outline ? OutlinePixels() : 0;
    // A face is asked of the library once for each pixel size and stroke. A null answer is kept
    // too, so a failed request is not repeated.
    for (auto& known : faces_)
      if (known.pixels == pixels && known.stroke == stroke) return known.face;
    faces_.push_back({pixels, stroke, library_.Face(font_, pixels, stroke)});
    return faces_.back().face;
  }
  const Glyph* GlyphOf(char32_t c, float size, bool outline = false) {
    const FontFace* face = Face(size, outline);
    return face ? &library_.GlyphOf(*face, c) : nullptr;
  }
  float Advance(char32_t c, float size) override {
    const Glyph* g = GlyphOf(c, size);
    // Without a face the layout still gets a plausible width: half the size, so 16 units for size
    // 32.
    return g ? g->advance / density_ : size / 2;
  }
  float Ascent(float size) override {
    const FontFace* face = Face(size, false);
    return face ? face->metrics.ascent / density_ : size * 0.8f;
  }
  float LineHeight(float size) override {
    const FontFace* face = Face(size, false);
    return face ? face->metrics.lineHeight / density_ : size * 1.2f;
  }
  bool Has(char32_t c) override {
    const Glyph* g = GlyphOf(c, format_size_);
    return !g || g->present;  // a font that would not open is reported once, not for each of its characters
  }
  float density() const { return density_; }
  // Has is given no size, so it looks glyphs up at this one; Prepare sets it before each layout.
  float format_size_ = 32;

 private:
  struct Known {
    int pixels, stroke;
    const FontFace* face;
  };
  FontLibrary& library_;
  std::string font_;
  float density_, outline_;
  std::vector<Known> faces_;
};

Text::Text() { raycastTarget = false; }

Text::~Text() = default;

std::string Text::PlainText() { return layouter_.Plain(text, format); }

void Text::Prepare(Canvas& canvas) {
  Vec2 box = rectTransform().size();
  float density = canvas.pixelsPerUnit();
  if (text == laidText_ && font == laidFont_ && format == laidFormat_ && box == laidBox_ && density == laidDensity_ &&
      outlineWidth == laidOutline_)
    return;
  // Opened faces depend on the font, density and outline only, so a change of text or box keeps
  // them.
  if (!measure_ || font != laidFont_ || density != laidDensity_ || outlineWidth != laidOutline_)
    measure_ = std::make_unique<Measure>(canvas.fonts(), font, density, outlineWidth);
  measure_->format_size_ = format.size;
  laidText_ = text;
  laidFont_ = font;
  laidFormat_ = format;
  laidBox_ = box;
  laidDensity_ = density;
  laidOutline_ = outlineWidth;
  layouter_.Lay(text, format, box, *measure_, layout_);
}

void Text::Draw(CanvasDraw& draw) {
  if (!measure_) return;
  // The whole outline pass comes first; drawn glyph by glyph, one letter's outline would cover its
  // neighbour's fill.
  if (outlineWidth > 0 && outlineColor.a > 0) DrawPass(draw, true, measure_->density());
  DrawPass(draw, false, measure_->density());
  if (caret) DrawCaret(draw);
}

void Text::DrawCaret(CanvasDraw& draw) {
  Rect box = rectTransform().rect();
  float size = layout_.size > 0 ? layout_.size : format.size;
  Vec2 at{0, measure_->Ascent(size)};
  if (!layout_.glyphs.empty()) {
    // The caret follows the last placed glyph; with none, it stands where the alignment would
    // start the text.
    const PlacedGlyph& last = layout_.glyphs.back();
    at = last.pen + Vec2{measure_->Advance(last.codePoint, last.size), 0};
  } else if (format.align != TextAlign::Left) {
    at.x = format.align == TextAlign::Center ? box.w / 2 : box.w;
  }
  float ascent = measure_->Ascent(size);
  // The bar hangs from the ascent above the baseline and is size / 12 wide, but at least 2: size
  // 36 gives 3.
  Quad(draw, 0, {box.x + at.x + 1, box.y + at.y - ascent, std::max(2.f, size / 12), size}, {0, 0, 1, 1},
       Shade(draw, format.color * color));
}

void Text::DrawPass(CanvasDraw& draw, bool outline, float density) {
  Rect box = rectTransform().rect();
  for (const PlacedGlyph& placed : layout_.glyphs) {
    const Glyph* g = measure_->GlyphOf(placed.codePoint, placed.size, outline);
    if (!g || !g->texture) continue;
    // The pen is on the baseline. The glyph's top is a distance above it, hence subtracted, as
    // canvas y grows downwards.
    Rect quad{box.x + placed.pen.x + static_cast<float>(g->left) / density,
              box.y + placed.pen.y - static_cast<float>(g->top) / density, static_cast<float>(g->width) / density,
              static_cast<float>(g->height) / density};
    // The outline fades with its glyph: a half transparent letter gets half the outline's alpha.
    Color c = outline ? outlineColor.WithAlpha(outlineColor.a * placed.color.a) : placed.color;
    Quad(draw, g->texture, quad, g->uv, Shade(draw, c * color));
  }
}

}  // namespace engine
