/*
 * Rasterizes glyphs from a plain and an outlined opening of one font and compares their boxes,
 * pens and metrics. The sizes are compared with each other rather than with fixed pixels, so the
 * tests hold for whichever system font stands in.
 */
#include <gtest/gtest.h>

#include "platform/sdl/ttf_fonts.h"

namespace engine {
namespace {

// The fonts are found among the system's when the assets have none.
const char* const kFont = "/no/such/assets/fonts/Mplus1-Black.otf";

TEST(TtfFonts, AnOutlineGrowsTheInkEvenlyAroundTheSamePen) {
  TtfFonts fonts;
  FontId plain = fonts.OpenFont(kFont, 48, 0);
  FontId outlined = fonts.OpenFont(kFont, 48, 3);
  ASSERT_GE(plain, 0);
  ASSERT_GE(outlined, 0);
  // Path, size and outline together name a font: the same three give the same id.
  EXPECT_EQ(fonts.OpenFont(kFont, 48, 0), plain) << "opened once";

  for (char32_t c : {U'H', U'g', U'空'}) {
    GlyphBitmap a = fonts.Rasterize(plain, c), b = fonts.Rasterize(outlined, c);
    ASSERT_GT(a.width, 0);
    // An outline of 3 adds 3 pixels on each side, so 6 to the width and height, and moves the box
    // 3 left and 3 up.
    EXPECT_EQ(b.width, a.width + 6) << static_cast<int>(c);
    EXPECT_EQ(b.height, a.height + 6) << static_cast<int>(c);
    EXPECT_EQ(b.left, a.left - 3) << static_cast<int>(c);
    EXPECT_EQ(b.top, a.top + 3) << static_cast<int>(c);
    EXPECT_EQ(b.advance, a.advance) << "an outline does not spread the text";
    EXPECT_EQ(a.coverage.size(), static_cast<size_t>(a.width * a.height));
  }
  GlyphBitmap g = fonts.Rasterize(plain, U'g');
  // The top is measured upwards from the baseline, so top minus height is the bottom edge.
  EXPECT_LT(g.top - g.height, 0) << "a descender reaches below the baseline";

  FontMetrics m = fonts.Metrics(plain), mo = fonts.Metrics(outlined);
  EXPECT_GT(m.ascent, 30);
  EXPECT_LT(m.descent, 0);
  EXPECT_EQ(mo.ascent, m.ascent + 3);
  EXPECT_EQ(mo.descent, m.descent - 3);
  EXPECT_EQ(mo.lineHeight, m.lineHeight);
}

TEST(TtfFonts, KnowsWhichGlyphsItHasAndSaysWhenAFontIsMissing) {
  TtfFonts fonts;
  FontId font = fonts.OpenFont(kFont, 24, 0);
  for (char32_t c : {U'A', U'ã', U'ệ', U'ñ', U'の', U'飛'}) EXPECT_TRUE(fonts.HasGlyph(font, c)) << static_cast<int>(c);
  EXPECT_FALSE(fonts.HasGlyph(font, U'\U0001F9FF'));
  // A space has no ink but still moves the pen.
  GlyphBitmap space = fonts.Rasterize(font, U' ');
  EXPECT_EQ(space.width, 0);
  EXPECT_GT(space.advance, 0);
  EXPECT_EQ(fonts.OpenFont("/no/such/Font.otf", 24, 0), -1);
  // An id that OpenFont refused can be passed on and simply gives no kerning.
  EXPECT_EQ(fonts.Kerning(-1, U'A', U'V'), 0);
}

}  // namespace
}  // namespace engine
