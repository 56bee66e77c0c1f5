/*
 * Changes the case of UTF-8 text through one shared walk that decodes a code point, asks a
 * callback for its replacement and encodes the answer. The public methods differ only in that
 * callback, which also receives the preceding code point so that title casing can find where words
 * start.
 */
#include "core/util/string_extensions.h"

#include <utf8proc.h>

#include <stdexcept>
#include <utility>

namespace skyrend {
namespace {

/// Walks the text code point by code point, letting change decide each one's replacement. Bytes that are not UTF-8
/// pass through untouched.
template <class F>
std::string MapCodePoints(std::string_view text, F change) {
  std::string out;
  out.reserve(text.size());
  auto bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  utf8proc_ssize_t at = 0, size = static_cast<utf8proc_ssize_t>(text.size());
  utf8proc_int32_t previous = -1;
  while (at < size) {
    utf8proc_int32_t point;
    utf8proc_ssize_t length = utf8proc_iterate(bytes + at, size - at, &point);
    if (length <= 0) {
      out += text[at++];
      // The next code point then counts as the start of a word.
      previous = -1;
      continue;
    }
    utf8proc_uint8_t encoded[4];
    // The replacement may take more or fewer bytes than the original, so it is appended rather
    // than written in place.
    out.append(reinterpret_cast<char*>(encoded), utf8proc_encode_char(change(point, previous), encoded));
    previous = point;
    at += length;
  }
  return out;
}

bool StartsWord(utf8proc_int32_t previous) {
  if (previous < 0) return true;
  auto category = utf8proc_category(previous);
  bool letterOrDigit = category <= UTF8PROC_CATEGORY_LO || category == UTF8PROC_CATEGORY_ND;
  // Digits and apostrophes continue a word, so "don't" becomes "Don't" and not "Don'T".
  return !letterOrDigit && previous != '\'';
}

}  // namespace

std::string StringExtensions::FirstCharToUpper(std::string_view input) {
  if (input.empty()) throw std::invalid_argument("input cannot be empty");
  bool first = true;
  return MapCodePoints(input, [&](utf8proc_int32_t point, utf8proc_int32_t) {
    // The flag drops at the first code point that decodes, so stray bytes before it do not use it
    // up.
    return std::exchange(first, false) ? utf8proc_toupper(point) : point;
  });
}

std::string StringExtensions::ToTitleCase(std::string_view str) {
  return MapCodePoints(str, [](utf8proc_int32_t point, utf8proc_int32_t previous) {
    return StartsWord(previous) ? utf8proc_totitle(point) : utf8proc_tolower(point);
  });
}

std::string StringExtensions::ToLower(std::string_view str) {
  return MapCodePoints(str, [](utf8proc_int32_t point, utf8proc_int32_t) { return utf8proc_tolower(point); });
}

std::string StringExtensions::ToUpper(std::string_view str) {
  return MapCodePoints(str, [](utf8proc_int32_t point, utf8proc_int32_t) { return utf8proc_toupper(point); });
}

}  // namespace skyrend
