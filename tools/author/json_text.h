#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace author {

/// A refusal or a failure the designer must see; main prints it and exits with 1.
struct AuthorError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Where one value sits in a JSON text, with the values inside it.
struct JsonSpan {
  size_t begin = 0, end = 0;  // the value's own text, [begin, end)
  struct Key {
    std::string name;
    size_t begin = 0;
  };
  std::vector<Key> keys;        // an object's, in file order
  std::vector<JsonSpan> items;  // an array's items, or the values of an object's keys

  bool Has(std::string_view key) const;
  /// The member's value; throws an AuthorError naming the key when there is none.
  const JsonSpan& operator[](std::string_view key) const;
  const JsonSpan& operator[](size_t index) const;
};

/// A JSON file kept as the author wrote it. Edits replace single values in place, so what a command does not touch
/// (spacing, line breaks, key order, the spelling of numbers) comes back byte for byte and the diff shows only the
/// values that changed.
class JsonText {
 public:
  /// Throws an AuthorError naming the file when the text is not JSON.
  JsonText(std::string text, std::string fileName);

  const JsonSpan& Root() const { return root_; }
  std::string_view Of(const JsonSpan& value) const;
  const std::string& FileName() const { return fileName_; }

  /// Writes new text for a value; a value that already reads so is left alone.
  void Replace(const JsonSpan& value, std::string text);
  /// Adds a member in front of an object's first one, matching the object's layout.
  void Prepend(const JsonSpan& object, std::string_view key, const std::string& valueText);
  /// Rewrites an array with one item a line, indented like the old items (one-line arrays stay on one line).
  void ReplaceList(const JsonSpan& array, const std::vector<std::string>& itemTexts);

  /// The text with every edit made.
  std::string Edited() const;

 private:
  std::string Indent(size_t at) const;

  std::string text_, fileName_;
  JsonSpan root_;
  struct Edit {
    size_t begin, end;
    std::string text;
  };
  std::vector<Edit> edits_;
};

// The JSON spelling of single values, as the tables write them.
std::string JsonInt(int value);
std::string JsonString(std::string_view value);
std::string JsonBool(bool value);

}  // namespace author
