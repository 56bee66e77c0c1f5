#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/text/text_layout.h"

namespace engine {

class FontLibrary;
struct FontFace;

/// Text in its node's box, with an outline drawn under the fill. It is laid out again only when what it shows, its
/// format, its box or the window's density changes, and rasterised at the density it is shown at.
class Text final : public Graphic {
 public:
  static constexpr const char* kDefaultFont = "Mplus1-Black";

  std::string text;
  std::string font = kDefaultFont;
  TextFormat format;
  Color outlineColor = Color::Hex(0x170f2e);
  float outlineWidth = 0;  // design units
  bool caret = false;      // a bar after the last character, for text being typed

  Text();
  ~Text() override;
  /// Sets the text; the same as writing `text`.
  void Set(std::string value) { text = std::move(value); }
  /// What the last layout gave: overflow, the glyphs the font lacks, the size best fit chose.
  const TextLayout& layout() const { return layout_; }
  /// The text with its markup taken out, as a reader sees it.
  std::string PlainText();

  void Prepare(Canvas& canvas) override;
  void Draw(CanvasDraw& draw) override;

 private:
  class Measure;
  void DrawPass(CanvasDraw& draw, bool outline, float density);
  void DrawCaret(CanvasDraw& draw);

  TextLayouter layouter_;
  TextLayout layout_;
  std::unique_ptr<Measure> measure_;
  // What the current layout was made from.
  std::string laidText_, laidFont_;
  TextFormat laidFormat_;
  Vec2 laidBox_{-1, -1};
  float laidDensity_ = 0, laidOutline_ = -1;
};

}  // namespace engine
