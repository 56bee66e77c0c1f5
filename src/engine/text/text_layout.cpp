/*
 * Sets text in a box in three passes over shared scratch: Parse turns the text into characters
 * that carry their own size and colour, Break cuts them into lines at a given scale, and Place
 * positions the glyphs of those lines. Lay runs them in that order, and for best fit repeats Break
 * alone at other scales. Place relies on the lines the last Break left, so both must be given the
 * same scale.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <charconv>

#include "engine/text/utf8.h"

namespace engine {
namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

bool ParseHexColor(std::string_view hex, Color& out) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  uint32_t value = 0;
  auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
  if (error != std::errc() || end != hex.data() + hex.size()) return false;
  if (hex.size() == 6) {
    out = Color::Hex(value);
  } else {
    // Eight digits end in the alpha: "ff000080" splits into ff0000 and 0x80, which is 128 / 255 or
    // about 0.5.
    out = Color::Hex(value >> 8, static_cast<float>(value & 255) / 255.f);
  }
  return true;
}

}  // namespace

// Expects `at` on a '<' and moves it past the '>' only when the tag is taken. On false nothing has
// changed, so Parse reads the '<' as an ordinary character. Sizes and colours have separate
// stacks, so their tags may overlap without nesting.
bool TextLayouter::ParseTag(std::string_view text, size_t& at, const TextFormat& format) {
  size_t close = text.find('>', at);
  if (close == std::string_view::npos) return false;
  std::string_view tag = text.substr(at + 1, close - at - 1);
  // The first entry is the format's own and is never popped; a closing tag without an opener is
  // refused and shows as text.
  if (tag == "/color" && colors_.size() > 1) {
    colors_.pop_back();
  } else if (tag == "/size" && sizes_.size() > 1) {
    sizes_.pop_back();
  } else if (tag.starts_with("color=#")) {
    Color c;
    if (!ParseHexColor(tag.substr(7), c)) return false;
    colors_.push_back(c.WithAlpha(c.a * format.color.a));
  } else if (tag.starts_with("size=")) {
    float size = 0;
    auto value = tag.substr(5);
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    if (error != std::errc() || end != value.data() + value.size() || size <= 0) return false;
    sizes_.push_back(size);
  } else {
    return false;  // not ours: shown as written
  }
  at = close + 1;
  return true;
}

void TextLayouter::Parse(std::string_view text, const TextFormat& format) {
  chars_.clear();
  sizes_.assign(1, format.size);
  colors_.assign(1, format.color);
  for (size_t at = 0; at < text.size();) {
    if (format.markup && text[at] == '<' && ParseTag(text, at, format)) continue;
    char32_t c = NextCodePoint(text, at);
    // Dropping the CR makes a CRLF pair count as one line break.
    if (c == U'\r') continue;
    chars_.push_back({c, sizes_.back(), colors_.back()});
  }
}

size_t TextLayouter::EndOfLine(size_t begin, const TextFormat& format, float scale, float width,
                               TextMeasure& measure) const {
  float used = 0;
  size_t lastBreak = 0;  // 0: none yet; a line never breaks before its first character
  size_t i = begin;
  for (; i < chars_.size() && chars_[i].codePoint != U'\n'; ++i) {
    char32_t c = chars_[i].codePoint;
    float advance = measure.Advance(c, chars_[i].size * scale);
    if (i > begin) {
      char32_t before = chars_[i - 1].codePoint;
      bool betweenWords = IsSpace(before) && !IsSpace(c);
      bool betweenSigns =
          (BreaksAnywhere(before) || BreaksAnywhere(c)) && !IsSpace(c) && !NeverStartsLine(c) && !NeverEndsLine(before);
      if (betweenWords || betweenSigns) lastBreak = i;
      // Tested after `lastBreak` is updated, so a line may break right before the character that
      // does not fit. Spaces never force a break but hang past the edge, and a word with no break
      // point is split here. A line's first character is taken even if wider than the box, or
      // Break would never move forward.
      if (format.wrap && !IsSpace(c) && used + advance > width + 0.01f) return lastBreak ? lastBreak : i;
    }
    used += advance;
  }
  return i;
}

bool TextLayouter::Break(const TextFormat& format, float scale, Vec2 box, TextMeasure& measure) {
  lines_.clear();
  bool fits = true;
  float height = 0;
  size_t begin = 0;
  while (true) {
    size_t end = EndOfLine(begin, format, scale, box.x, measure);
    // Starting from the format's own size gives an empty line its height and keeps smaller markup
    // from shrinking a line.
    Line line{begin, end, 0, measure.Ascent(format.size * scale),
              measure.LineHeight(format.size * scale) * format.lineSpacing};
    // Trailing spaces stay in the line and are placed, but do not count towards its width, so
    // centred and right-aligned lines go by their visible end.
    size_t visibleEnd = end;
    while (visibleEnd > begin && IsSpace(chars_[visibleEnd - 1].codePoint)) --visibleEnd;
    for (size_t i = begin; i < end; ++i) {
      float size = chars_[i].size * scale;
      if (i < visibleEnd) line.width += measure.Advance(chars_[i].codePoint, size);
      line.ascent = std::max(line.ascent, measure.Ascent(size));
      line.height = std::max(line.height, measure.LineHeight(size) * format.lineSpacing);
    }
    lines_.push_back(line);
    height += line.height;
    fits = fits && line.width <= box.x + 0.01f;
    if (end >= chars_.size()) break;
    bool hard = chars_[end].codePoint == U'\n';
    // Steps over the newline itself. A text that ends in one goes round once more and gets an
    // empty last line.
    begin = end + (hard ? 1 : 0);
    if (!hard)  // a soft break swallows the spaces at it
      while (begin < chars_.size() && IsSpace(chars_[begin].codePoint)) ++begin;
    if (begin >= chars_.size() && !hard) break;
  }
  return fits && height <= box.y + 0.01f;
}

void TextLayouter::Place(const TextFormat& format, float scale, Vec2 box, TextMeasure& measure, TextLayout& out) {
  out.glyphs.clear();
  out.missing.clear();
  float total = 0, widest = 0;
  for (auto& line : lines_) {
    total += line.height;
    widest = std::max(widest, line.width);
  }
  // Negative when the text is taller than the box: 120 in a box of 100 starts at -10 for Middle
  // and -20 for Bottom.
  float slack = box.y - total;
  float y = format.valign == TextVAlign::Top ? 0 : format.valign == TextVAlign::Middle ? slack / 2 : slack;
  for (auto& line : lines_) {
    float room = box.x - line.width;
    float x = format.align == TextAlign::Left ? 0 : format.align == TextAlign::Center ? room / 2 : room;
    for (size_t i = line.begin; i < line.end; ++i) {
      const Char& c = chars_[i];
      float size = c.size * scale;
      out.glyphs.push_back({c.codePoint, {x, y + line.ascent}, size, c.color});
      x += measure.Advance(c.codePoint, size);
      if (!IsSpace(c.codePoint) && !measure.Has(c.codePoint) &&
          std::find(out.missing.begin(), out.missing.end(), c.codePoint) == out.missing.end())
        out.missing.push_back(c.codePoint);
    }
    y += line.height;
  }
  out.extent = {widest, total};
  out.lineCount = static_cast<int>(lines_.size());
}

std::string TextLayouter::Plain(std::string_view text, const TextFormat& format) {
  Parse(text, format);
  std::string plain;
  for (const Char& c : chars_) AppendUtf8(plain, c.codePoint);
  return plain;
}

void TextLayouter::Lay(std::string_view text, const TextFormat& format, Vec2 box, TextMeasure& measure,
                       TextLayout& out) {
  Parse(text, format);
  float size = std::max(1.f, format.size);
  bool fits = Break(format, 1, box, measure);
  if (!fits && format.bestFit) {
    // The largest whole size that fits; sizes fit less as they grow, so halving the range finds it.
    int low = static_cast<int>(std::ceil(std::min(format.minSize, size))), high = static_cast<int>(size) - 1;
    int best = -1;
    while (low <= high) {
      int mid = (low + high) / 2;
      // Markup sizes scale along: at 16 for a format size of 32 the scale is 0.5, and a markup
      // size of 48 is set at 24.
      if (Break(format, static_cast<float>(mid) / format.size, box, measure)) {
        best = mid;
        low = mid + 1;
      } else {
        high = mid - 1;
      }
    }
    size = static_cast<float>(best > 0 ? best : std::ceil(std::min(format.minSize, format.size)));
    fits = best > 0;
    // The last size tried need not be the one chosen, so the lines have to be cut again before
    // Place reads them.
    Break(format, size / format.size, box, measure);
  }
  Place(format, size / format.size, box, measure, out);
  out.size = size;
  out.overflows = !fits;
}

}  // namespace engine
