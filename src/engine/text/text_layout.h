#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The sizes of glyphs in design units, whatever does the measuring (a font at the window's density, or a test).
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual float Advance(char32_t c, float size) = 0;
  virtual float Ascent(float size) = 0;
  virtual float LineHeight(float size) = 0;
  virtual bool Has(char32_t c) = 0;
};

enum class TextAlign : uint8_t { Left, Center, Right };
enum class TextVAlign : uint8_t { Top, Middle, Bottom };

/// How a text is set. With `bestFit`, the largest whole size from `minSize` up to `size` that fits the box is used.
struct TextFormat {
  float size = 32;
  bool bestFit = false;
  float minSize = 12;
  Color color;
  bool markup = true;  // <color=#rrggbb> and <size=N>; off for what players type
  bool wrap = true;
  float lineSpacing = 1;
  TextAlign align = TextAlign::Left;
  TextVAlign valign = TextVAlign::Top;
  bool operator==(const TextFormat&) const = default;
};

/// One glyph set in the box: its pen position on the baseline, from the box's top left, in design units.
struct PlacedGlyph {
  char32_t codePoint;
  Vec2 pen;
  float size;
  Color color;
};

/// A text set in a box.
struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<char32_t> missing;  // code points the font lacks, each once
  float size = 0;                 // the size chosen, before markup
  Vec2 extent;                    // the widest line and all lines' height
  int lineCount = 0;
  bool overflows = false;  // does not fit the box, even at the smallest size allowed
};

/// Sets text in a box: markup, word wrap (scripts without spaces break between any two characters, but not before a
/// closing mark), alignment and best fit. Keeps its scratch between calls, so setting the same text again costs no
/// allocation.
class TextLayouter {
 public:
  void Lay(std::string_view text, const TextFormat& format, Vec2 box, TextMeasure& measure, TextLayout& out);
  /// The text as a reader sees it: markup taken out, line breaks kept.
  std::string Plain(std::string_view text, const TextFormat& format);

 private:
  struct Char {
    char32_t codePoint;
    float size;  // as authored; best fit scales it
    Color color;
  };
  struct Line {
    size_t begin, end;
    float width, ascent, height;
  };
  void Parse(std::string_view text, const TextFormat& format);
  bool ParseTag(std::string_view text, size_t& at, const TextFormat& format);
  /// Breaks into lines at this scale; true when they fit the box.
  bool Break(const TextFormat& format, float scale, Vec2 box, TextMeasure& measure);
  void Place(const TextFormat& format, float scale, Vec2 box, TextMeasure& measure, TextLayout& out);
  size_t EndOfLine(size_t begin, const TextFormat& format, float scale, float width, TextMeasure& measure) const;

  std::vector<Char> chars_;
  std::vector<Line> lines_;
  std::vector<float> sizes_;
  std::vector<Color> colors_;
};

}  // namespace engine
