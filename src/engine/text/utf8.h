#pragma once
#include <string>
#include <string_view>

namespace engine {

/// The next code point of UTF-8 text at `at`, which moves past it. A broken byte reads as U+FFFD and is skipped alone.
char32_t NextCodePoint(std::string_view text, size_t& at);
void AppendUtf8(std::string& out, char32_t codePoint);
/// Drops the last code point, whole, as Backspace does.
void PopCodePoint(std::string& text);
size_t CountCodePoints(std::string_view text);

/// Scripts written without spaces, where a line may break between any two characters.
bool BreaksAnywhere(char32_t c);
/// Closing marks that never start a line, and opening ones that never end it.
bool NeverStartsLine(char32_t c);
bool NeverEndsLine(char32_t c);

}  // namespace engine
