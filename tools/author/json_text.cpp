/*
 * Changes single values in JSON text and leaves every other character as it was. The constructor
 * checks the text and records where each value lies; the edit methods then queue replacements by
 * offset, and Edited applies them to a copy. Offsets refer to the unedited text, so edits may be
 * queued in any order but must not overlap.
 */
#include "json_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace author {
namespace {

/// Finds the spans of a text that nlohmann has already found to be JSON, so it need not check anything again.
class SpanReader {
 public:
  explicit SpanReader(std::string_view text) : text_(text) {}

  // Leaves at_ just past the value, which the loops in Object and Array rely on. In {"a": 12} the
  // item for a spans offsets 6 to 8, end excluded and without the space before it.
  JsonSpan Value() {
    SkipSpace();
    JsonSpan span{.begin = at_};
    if (text_[at_] == '{')
      Object(span);
    else if (text_[at_] == '[')
      Array(span);
    else if (text_[at_] == '"')
      String();
    else
      Scalar();
    span.end = at_;
    return span;
  }

 private:
  void Object(JsonSpan& span) {
    ++at_;
    while (SkipSpace(), text_[at_] != '}') {
      // The comma is consumed at the start of the next round, so the last member needs no case of
      // its own.
      if (text_[at_] == ',') ++at_, SkipSpace();
      const size_t keyBegin = at_;
      String();
      // Keys are decoded, so one written with escapes still matches its plain spelling.
      std::string key = nlohmann::json::parse(text_.substr(keyBegin, at_ - keyBegin)).get<std::string>();
      SkipSpace();
      ++at_;  // the colon
      // Keys and items grow together: keys[i] names items[i]. Arrays leave keys empty.
      span.keys.push_back({.name = std::move(key), .begin = keyBegin});
      span.items.push_back(Value());
    }
    ++at_;
  }

  void Array(JsonSpan& span) {
    ++at_;
    while (SkipSpace(), text_[at_] != ']') {
      if (text_[at_] == ',') ++at_;
      span.items.push_back(Value());
    }
    ++at_;
  }

  void String() {
    // Skipping the character after a backslash keeps an escaped quote from ending the string.
    for (++at_; text_[at_] != '"'; ++at_)
      if (text_[at_] == '\\') ++at_;
    ++at_;
  }

  void Scalar() {
    while (at_ < text_.size() && std::string_view(",]} \t\r\n").find(text_[at_]) == std::string_view::npos) ++at_;
  }

  void SkipSpace() {
    while (at_ < text_.size() && std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos) ++at_;
  }

  std::string_view text_;
  size_t at_ = 0;
};

}  // namespace

bool JsonSpan::Has(std::string_view key) const {
  return std::any_of(keys.begin(), keys.end(), [&](const Key& k) { return k.name == key; });
}

const JsonSpan& JsonSpan::operator[](std::string_view key) const {
  for (size_t i = 0; i < keys.size(); ++i)
    if (keys[i].name == key) return items[i];
  throw AuthorError(fmt::format("no field \"{}\"", key));
}

const JsonSpan& JsonSpan::operator[](size_t index) const {
  if (index >= items.size()) throw AuthorError(fmt::format("no item {} in a list of {}", index, items.size()));
  return items[index];
}

JsonText::JsonText(std::string text, std::string fileName) : text_(std::move(text)), fileName_(std::move(fileName)) {
  // This must come first, since SpanReader indexes the text mostly without bounds checks and could
  // run past the end of broken JSON.
  if (!nlohmann::json::accept(text_)) throw AuthorError(fmt::format("{} is not JSON", fileName_));
  root_ = SpanReader(text_).Value();
}

std::string_view JsonText::Of(const JsonSpan& value) const {
  return std::string_view(text_).substr(value.begin, value.end - value.begin);
}

void JsonText::Replace(const JsonSpan& value, std::string text) {
  // Text that is already there queues no edit. The comparison is by spelling, so 1.0 and 1 count
  // as different.
  if (Of(value) != text) edits_.push_back({value.begin, value.end, std::move(text)});
}

void JsonText::Prepend(const JsonSpan& object, std::string_view key, const std::string& valueText) {
  std::string member = JsonString(key) + ": " + valueText;
  if (object.keys.empty()) return Replace(object, "{" + member + "}");
  const size_t first = object.keys.front().begin;
  const bool ownLine = Of(JsonSpan{.begin = object.begin, .end = first}).find('\n') != std::string_view::npos;
  // An edit that begins and ends at the first key only inserts. The new member gets its own line,
  // indented like that key, if the key did not share the brace's line.
  edits_.push_back({first, first, member + (ownLine ? ",\n" + Indent(first) : ", ")});
}

void JsonText::ReplaceList(const JsonSpan& array, const std::vector<std::string>& itemTexts) {
  // A filled list on one line stays on one line. Otherwise each item gets its own line, indented
  // like the old first item, or two spaces deeper than the array's line if the list was empty.
  const bool oneLine = Of(array).find('\n') == std::string_view::npos && !array.items.empty();
  if (oneLine || itemTexts.empty()) return Replace(array, "[" + fmt::format("{}", fmt::join(itemTexts, ", ")) + "]");
  const std::string close = Indent(array.begin);
  const std::string inner = array.items.empty() ? close + "  " : Indent(array.items.front().begin);
  Replace(array, fmt::format("[\n{}{}\n{}]", inner, fmt::join(itemTexts, ",\n" + inner), close));
}

// Gives the blanks that open the line holding this offset, cut off at the offset itself.
std::string JsonText::Indent(size_t at) const {
  const size_t lineStart = text_.rfind('\n', at == 0 ? 0 : at - 1);
  const size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
  const size_t to = text_.find_first_not_of(" \t", from);
  return text_.substr(from, std::min(to, at) - from);
}

std::string JsonText::Edited() const {
  auto edits = edits_;
  // The stable sort keeps insertions at the same offset in the order they were queued.
  std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
  std::string out;
  size_t at = 0;
  for (const Edit& edit : edits) {
    // After an edit of offsets 10 to 14, one beginning at 12 is refused and one beginning at 14 is
    // accepted.
    if (edit.begin < at) throw AuthorError(fmt::format("{}: two edits of the same value", fileName_));
    out.append(text_, at, edit.begin - at).append(edit.text);
    at = edit.end;
  }
  return out.append(text_, at);
}

std::string JsonInt(int value) { return std::to_string(value); }

// The result includes the surrounding quotes; nlohmann throws if the value is not valid UTF-8.
std::string JsonString(std::string_view value) { return nlohmann::json(std::string(value)).dump(); }

std::string JsonBool(bool value) { return value ? "true" : "false"; }

}  // namespace author
