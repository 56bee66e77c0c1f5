/*
 * Turns the text of XML attributes into numbers, pairs, flags and colours for the layout builder.
 * The getters go through Get, which looks at the element first and at its style second; when
 * neither has the key, the caller's default stands. Text that a getter cannot read goes to the
 * report callback, and building goes on.
 */
#include "engine/canvas/layout_attributes.h"

#include <charconv>

namespace engine::layout {

bool ParseNumbers(std::string_view text, std::vector<float>& out) {
  out.clear();
  size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && (text[at] == ',' || text[at] == ' ')) ++at;
    if (at >= text.size()) break;
    float value = 0;
    // from_chars skips no blanks and takes no plus sign, so separators are passed over first and
    // "+5" fails.
    auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    if (error != std::errc()) return false;
    out.push_back(value);
    at = static_cast<size_t>(end - text.data());
    // A number has to end at a separator or at the end of the text: "12px" reads 12, stops at the
    // p and fails.
    if (at < text.size() && text[at] != ',' && text[at] != ' ') return false;
  }
  return true;
}

bool ParseColour(std::string_view text, Color& out) {
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return false;
  uint32_t value = 0;
  auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  // "#ff000080" reads as 0xff000080: the shift leaves ff0000 and the low byte, 128, gives an alpha
  // of 128/255, about 0.5.
  out = text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 255) / 255.f);
  return true;
}

// An attribute that is present but empty still hides the style's value. The pointer is borrowed
// from the element or the style, so don't keep it longer than they last.
const char* Attributes::Get(std::string_view key) const {
  for (auto a : element_.attributes())
    if (key == a.name()) return a.value();
  if (style_)
    if (auto it = style_->find(key); it != style_->end()) return it->second.c_str();
  return nullptr;
}

std::string Attributes::String(std::string_view key, std::string_view otherwise) const {
  const char* value = Get(key);
  return value ? value : std::string(otherwise);
}

float Attributes::Float(std::string_view key, float otherwise) const {
  const char* value = Get(key);
  if (!value) return otherwise;
  std::vector<float> numbers;
  if (ParseNumbers(value, numbers) && numbers.size() == 1) return numbers[0];
  bad_(key, value);
  return otherwise;
}

// Goes through Float and cuts toward zero, so "2.7" gives 2.
int Attributes::Int(std::string_view key, int otherwise) const {
  return static_cast<int>(Float(key, static_cast<float>(otherwise)));
}

bool Attributes::Bool(std::string_view key, bool otherwise) const {
  const char* value = Get(key);
  if (!value) return otherwise;
  std::string_view v = value;
  if (v == "true" || v == "1" || v == "yes") return true;
  if (v == "false" || v == "0" || v == "no") return false;
  bad_(key, value);
  return otherwise;
}

Vec2 Attributes::Pair(std::string_view key, Vec2 otherwise) const {
  const char* value = Get(key);
  if (!value) return otherwise;
  std::vector<float> numbers;
  if (ParseNumbers(value, numbers) && numbers.size() == 2) return {numbers[0], numbers[1]};
  if (numbers.size() == 1) return {numbers[0], numbers[0]};
  bad_(key, value);
  return otherwise;
}

// The array is written only on success, so test the result before reading it.
bool Attributes::Four(std::string_view key, float (&out)[4]) const {
  const char* value = Get(key);
  if (!value) return false;
  std::vector<float> numbers;
  if (!ParseNumbers(value, numbers) || (numbers.size() != 1 && numbers.size() != 4)) {
    bad_(key, value);
    return false;
  }
  for (size_t i = 0; i < 4; ++i) out[i] = numbers[numbers.size() == 1 ? 0 : i];
  return true;
}

Color Attributes::Colour(std::string_view key, Color otherwise) const {
  const char* value = Get(key);
  if (!value) return otherwise;
  Color c;
  if (ParseColour(value, c)) return c;
  bad_(key, value);
  return otherwise;
}

}  // namespace engine::layout
