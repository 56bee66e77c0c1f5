/*
 * Checks text from line breaking to the vertices drawn. The layout tests run TextLayouter with a
 * made-up measure whose numbers can be worked out by hand, so they need neither fonts nor an
 * engine. The fixture tests put a Text on the canvas and look at its glyphs in the draw list, and
 * the last one asks which file a font name leads to.
 */
#include "engine/canvas/text.h"

#include <fstream>

#include "canvas_fixture.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

namespace engine::testing {
namespace {

// Every glyph is half as wide as the size, lines are 1.2 sizes apart; the snowman is missing.
struct HalfWidth final : TextMeasure {
  // At size 20 a glyph is 10 wide, the baseline lies 16 below the line's top and a line is 24
  // high. The expected values below follow from these.
  float Advance(char32_t, float size) override { return size / 2; }
  float Ascent(float size) override { return size * 0.8f; }
  float LineHeight(float size) override { return size * 1.2f; }
  bool Has(char32_t c) override { return c != U'☃'; }
};

// The text of each line, taken from where the glyphs' baselines change.
std::vector<std::string> Lines(const TextLayout& layout) {
  // An empty line has no glyphs and so does not show up here: "one\n\ntwo" gives two entries,
  // though the layout counts three lines.
  std::vector<std::string> lines;
  float baseline = -1;
  for (auto& g : layout.glyphs) {
    if (g.pen.y != baseline) lines.emplace_back();
    baseline = g.pen.y;
    AppendUtf8(lines.back(), g.codePoint);
  }
  for (auto& line : lines)  // a space at a break hangs past the end of its line, unseen
    while (line.ends_with(' ')) line.pop_back();
  return lines;
}

// Glyphs are 10 wide, so a width of 60 holds six. In the case of width 30 the first three would
// fit, but the full stop would then open the next line, so the glyph before it moves down too.
TEST(TextLayout, WrapsAtSpacesAndAnywhereInScriptsWithoutThem) {
  const struct {
    const char* text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"hello world", 60, {"hello", "world"}},
      {"hello world", 50, {"hello", "world"}},  // the space after a full line hangs past its end
      {"hello world", 110, {"hello world"}},    // eleven glyphs of 10 just fit
      {"abcdefghij", 60, {"abcdef", "ghij"}},   // a word longer than the line breaks where it must
      {"one\n\ntwo", 500, {"one", "two"}},
      {"日本語のテキスト", 35, {"日本語", "のテキ", "スト"}},
      {"日本語。です", 30, {"日本", "語。で", "す"}},  // the full stop never starts a line
      {"Win 日本", 50, {"Win 日", "本"}},
  };
  HalfWidth measure;
  // The layouter and the layout are used again for each case, so anything left from the last text
  // would show.
  TextLayouter layouter;
  TextLayout layout;
  for (auto& c : cases) {
    layouter.Lay(c.text, {.size = 20}, {c.width, 1000}, measure, layout);
    EXPECT_EQ(Lines(layout), c.lines) << c.text << " in " << c.width;
  }
  layouter.Lay("one\n\ntwo", {.size = 20}, {500, 1000}, measure, layout);
  EXPECT_EQ(layout.lineCount, 3) << "an empty line still takes its height";
  // Three lines of 24.
  EXPECT_FLOAT_EQ(layout.extent.y, 72);
}

// At 21 the eleven glyphs take 115.5 of 120, at 22 they take 121. In the narrow box two lines at
// 12 are 28.8 high, while 13 would need 31.2 of the 30. When even the smallest size is too big,
// the text is laid out at that size and marked as overflowing.
TEST(TextLayout, BestFitTakesTheLargestWholeSizeThatFits) {
  const struct {
    const char* text;
    Vec2 box;
    float size, minSize, chosen;
    bool overflows;
  } cases[] = {
      {"hello world", {120, 30}, 40, 10, 21, false},  // 22 would wrap, and two lines are too tall
      {"hello world", {120, 30}, 20, 10, 20, false},  // already fits: stays at its size
      {"hello world", {60, 30}, 40, 10, 12, false},   // two lines of 2.4 sizes in 30
      {"a very long sentence that cannot fit", {50, 20}, 40, 14, 14, true},
  };
  HalfWidth measure;
  TextLayouter layouter;
  TextLayout layout;
  for (auto& c : cases) {
    layouter.Lay(c.text, {.size = c.size, .bestFit = true, .minSize = c.minSize}, c.box, measure, layout);
    EXPECT_EQ(layout.size, c.chosen) << c.text << " in " << c.box.x;
    EXPECT_EQ(layout.overflows, c.overflows) << c.text << " in " << c.box.x;
  }
  // Each word fits the width at 100 of 120, but two lines of 48 are far higher than 30.
  layouter.Lay("hello world", {.size = 40}, {120, 30}, measure, layout);
  EXPECT_TRUE(layout.overflows) << "without best fit a text too big for its box overflows";
  // Eleven glyphs of 10 make 110, wider than the box of 100.
  layouter.Lay("hello world", {.size = 20, .wrap = false}, {100, 30}, measure, layout);
  EXPECT_TRUE(layout.overflows) << "an unwrapped line wider than its box overflows";
}

TEST(TextLayout, MarkupColoursAndSizesUnlessItIsTurnedOff) {
  HalfWidth measure;
  TextLayouter layouter;
  TextLayout layout;
  layouter.Lay("<color=#ff0000>r</color>w<size=40>B</size><b>", {.size = 20}, {500, 100}, measure, layout);
  // Three letters and the three characters of the unknown tag; the known tags leave no glyphs.
  ASSERT_EQ(layout.glyphs.size(), 6u);
  EXPECT_EQ(layout.glyphs[0].color, Color::Hex(0xff0000));
  EXPECT_EQ(layout.glyphs[1].color, Color{});
  EXPECT_EQ(layout.glyphs[2].size, 40);
  EXPECT_EQ(layout.glyphs[2].pen.x, 20);
  // The B of size 40 sets the baseline for the whole line: 0.8 * 40 = 32, where size 20 alone
  // would give 16.
  EXPECT_EQ(layout.glyphs[0].pen.y, 32) << "the line's baseline sits under its tallest glyph";
  EXPECT_EQ(layout.glyphs[3].codePoint, U'<') << "a tag we do not know is shown as written";

  layouter.Lay("<color=#ff0000>r", {.size = 20, .markup = false}, {500, 100}, measure, layout);
  // Fifteen characters of tag and the letter after it.
  EXPECT_EQ(layout.glyphs.size(), 16u) << "typed text is never markup";
}

TEST(TextLayout, AlignsLinesInTheBoxAndReportsMissingGlyphsOnce) {
  HalfWidth measure;
  TextLayouter layouter;
  TextLayout layout;
  // The text is 30 wide and 24 high in a box of 100. Centred, the pen starts at (100 - 30) / 2 =
  // 35 and 38 + 16 = 54; at the bottom right, at 70 and 76 + 16 = 92.
  const struct {
    TextAlign align;
    TextVAlign valign;
    Vec2 firstPen;
  } cases[] = {
      {TextAlign::Left, TextVAlign::Top, {0, 16}},
      {TextAlign::Center, TextVAlign::Middle, {35, 54}},
      {TextAlign::Right, TextVAlign::Bottom, {70, 92}},
  };
  for (auto& c : cases) {
    layouter.Lay("abc", {.size = 20, .align = c.align, .valign = c.valign}, {100, 100}, measure, layout);
    EXPECT_EQ(layout.glyphs[0].pen, c.firstPen);
  }
  layouter.Lay("☃ and ☃", {.size = 20, .lineSpacing = 1.5f}, {100, 100}, measure, layout);
  EXPECT_EQ(layout.missing, std::vector<char32_t>{U'☃'});
}

// Adds a text with no key, so its words stay as the test set them.
struct TextFixture : CanvasFixture {
  Text& MakeText(const std::string& value, Rect box) {
    Node& node = root->CreateChild("txt");
    node.Add<RectTransform>().Pin({0, 0}, {box.w, box.h}, {box.x, box.y});
    auto& text = node.Add<Text>();
    text.text = value;
    text.format.size = 40;
    return text;
  }
};

TEST_F(TextFixture, GlyphsAreRasterisedAtTheWindowsDensityAndSetTheSameAtAnySize) {
  Text& text = MakeText("ab cd", {100, 100, 300, 100});
  text.outlineWidth = 2;
  // Twice the design's 1280x720, so one canvas unit covers two pixels.
  render.SetPixelSize({2560, 1440});
  engine.Step();
  DrawList list;
  engine.Draw(list);
  // The space draws nothing. All the outlines come before the fills, so the first 16 vertices are
  // outlines and the first glyph's fill starts at index 16.
  ASSERT_EQ(list.vertices().size(), 4u * 8) << "four glyphs, each outlined and filled";
  // At twice the density a glyph of 40 units is rasterised at 80 pixels, 40 wide, and shown 20 units wide.
  const Vertex* fill = &list.vertices()[16];
  EXPECT_FLOAT_EQ(fill[1].x - fill[0].x, 20);
  EXPECT_FLOAT_EQ(fill[0].x, 100);
  // Five advances of 20, the space included, and one line of 1.2 * 40.
  EXPECT_EQ(text.layout().extent, (Vec2{100, 48}));
  EXPECT_GE(canvas.fonts().pageCount(), 1u);

  render.SetPixelSize({1280, 720});
  engine.Step();
  // The layout is kept in canvas units, so halving the window's density must not move or resize
  // it.
  EXPECT_EQ(text.layout().extent, (Vec2{100, 48}));
  text.text = "<color=#00ff00>ab</color>\ncd";
  // The tags are dropped and the line break stays, with no step needed after the text was set.
  EXPECT_EQ(text.PlainText(), "ab\ncd");
}

TEST(FontLibrary, ReadsFontsFromTheAssetsAndFallsBackToTheSystemsCopy) {
  NullFonts fonts;
  NullRender render;
  auto folder = std::filesystem::temp_directory_path() / "skyrend_fonts_test";
  std::filesystem::create_directories(folder / "fonts");
  // The stream is a temporary that closes at the end of the statement, so the file is on disk
  // before the library looks for it. Its content is no real font, as only the path is asked for.
  std::ofstream(folder / "fonts" / "Ours.otf") << "x";
  FontLibrary library(fonts, render, folder.string());
  EXPECT_EQ(library.PathOf("Ours"), (folder / "fonts" / "Ours.otf").string());
  EXPECT_EQ(library.PathOf("Mplus1-Black"), "/usr/share/fonts/opentype/mplus/Mplus1-Black.otf");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine::testing
