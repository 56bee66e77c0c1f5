/*
 * Reads, appends and trims UTF-8 by whole code points, with utf8proc doing the coding, and
 * classifies characters for line breaking.
 */
#include "engine/text/utf8.h"

#include <utf8proc.h>

#include <algorithm>

namespace engine {

char32_t NextCodePoint(std::string_view text, size_t& at) {
  utf8proc_int32_t cp = 0;
  auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at),
                                 static_cast<utf8proc_ssize_t>(text.size() - at), &cp);
  // At the end of the text the length is 0 and `at` would step past it, so callers loop only while
  // `at` is below the size.
  if (length <= 0) {
    ++at;
    return U'\uFFFD';
  }
  at += static_cast<size_t>(length);
  return static_cast<char32_t>(cp);
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  utf8proc_uint8_t bytes[4];
  auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes);
  out.append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
}

void PopCodePoint(std::string& text) {
  if (text.empty()) return;
  // Continuation bytes have the form 10xxxxxx: for 61 E3 81 82 the scan stops at E3, and only 61
  // remains.
  size_t end = text.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
}

size_t CountCodePoints(std::string_view text) {
  size_t count = 0;
  for (size_t at = 0; at < text.size(); ++count) NextCodePoint(text, at);
  return count;
}

// The first range also holds U+3000 and marks such as 、 and 「, so a caller must still ask the two
// functions below.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||  // CJK radicals, punctuation, kana, ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
         (c >= 0x20000 && c <= 0x2FFFF);
}

// Small kana and the long vowel mark are listed too, as they belong to the character before them.
bool NeverStartsLine(char32_t c) {
  static constexpr std::u32string_view marks =
      U"、。，．・：；？！ー）」』】〉》〕ゃゅょっャュョッぁぃぅぇぉァィゥェォ!),.:;?";
  return marks.find(c) != std::u32string_view::npos;
}

bool NeverEndsLine(char32_t c) {
  static constexpr std::u32string_view marks = U"（「『【〈《〔(";
  return marks.find(c) != std::u32string_view::npos;
}

}  // namespace engine
