#pragma once
#include <filesystem>
#include <string>

#include "core/tables/json_fields.h"
#include "core/tables/resources.h"
#include "json_text.h"

namespace author {

/// The assets folder a command works on, and the files it reads and writes there ("tables/ConfigAI.json").
class AssetsFolder {
 public:
  explicit AssetsFolder(std::filesystem::path root) : root_(std::move(root)) {}

  bool Exists(const std::string& path) const { return std::filesystem::exists(root_ / path); }
  /// Throws an AuthorError naming the file when it cannot be read.
  std::string Read(const std::string& path) const;
  JsonText Json(const std::string& path) const { return JsonText(Read(path), path); }
  /// Replaces the file through a temporary beside it, so an interrupted write never leaves half a table behind.
  void Write(const std::string& path, const std::string& text) const;
  /// Writes the file's edits, if there are any, and tells the designer what happened.
  void Save(const JsonText& file, const std::string& done) const;
  skyrend::TextResources Resources() const { return skyrend::FileResources(root_); }
  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
};

/// Reads a table with the game's own reader, so the command sees exactly what the game will.
template <class Reader>
auto ReadTable(const JsonText& file, Reader read) {
  skyrend::JsonDocument document(file.Of(file.Root()), file.FileName());
  return read(document.Root());
}

/// Switches an authoring box off, as the editor does once the operation it asks for has run.
void ClearSwitch(JsonText& file, std::string_view key);

}  // namespace author
