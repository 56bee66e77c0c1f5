#pragma once
#include <string>
#include <string_view>

namespace skyrend {

/// Casing for the localised texts. Works on UTF-8, so accented letters of every language we ship change case too.
class StringExtensions {
 public:
  /// Only the first character changes. An empty text is a caller's mistake.
  static std::string FirstCharToUpper(std::string_view input);
  /// Every word starts upper-case, the rest of it lower-case.
  static std::string ToTitleCase(std::string_view str);
  static std::string ToLower(std::string_view str);
  static std::string ToUpper(std::string_view str);
};

}  // namespace skyrend
