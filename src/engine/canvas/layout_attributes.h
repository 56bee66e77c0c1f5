#pragma once
// Reading a layout element's attributes, with its style's as defaults. Only the layout's own files include this.
#include <functional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/theme.h"
#include "engine/core/math.h"

namespace engine::layout {

/// One element's attributes over its style's. A value that does not read is reported through `bad` and the
/// default is used.
class Attributes {
 public:
  using Report = std::function<void(std::string_view key, std::string_view value)>;
  Attributes(pugi::xml_node element, const Theme::Style* style, Report bad)
      : element_(element), style_(style), bad_(std::move(bad)) {}

  const char* Get(std::string_view key) const;
  bool Has(std::string_view key) const { return Get(key) != nullptr; }
  std::string String(std::string_view key, std::string_view otherwise = "") const;
  float Float(std::string_view key, float otherwise) const;
  int Int(std::string_view key, int otherwise) const;
  bool Bool(std::string_view key, bool otherwise) const;
  Vec2 Pair(std::string_view key, Vec2 otherwise) const;
  /// "l,t,r,b"; a single number for all four.
  bool Four(std::string_view key, float (&out)[4]) const;
  Color Colour(std::string_view key, Color otherwise) const;

 private:
  pugi::xml_node element_;
  const Theme::Style* style_;
  Report bad_;
};

/// Reads "#rrggbb" or "#rrggbbaa".
bool ParseColour(std::string_view text, Color& out);
/// Reads numbers separated by commas or spaces; false when a part is not a number.
bool ParseNumbers(std::string_view text, std::vector<float>& out);

}  // namespace engine::layout
