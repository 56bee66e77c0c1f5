/*
 * Reads and writes files below one root folder. A command's queued edits end in Save, which
 * applies them, compares the result with the file on disk and calls Write only if they differ.
 */
#include "assets_folder.h"

#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace author {

std::string AssetsFolder::Read(const std::string& path) const {
  std::ifstream file(root_ / path, std::ios::binary);
  if (!file) throw AuthorError(fmt::format("cannot read {}", (root_ / path).string()));
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

void AssetsFolder::Write(const std::string& path, const std::string& text) const {
  const auto target = root_ / path;
  auto temporary = target;
  temporary += ".writing";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << text;
    // Closing flushes the buffer, so a failure such as a full disk shows in the stream's state
    // before the rename replaces the target.
    file.close();
    if (!file) throw AuthorError(fmt::format("cannot write {}", temporary.string()));
  }
  std::filesystem::rename(temporary, target);
}

void AssetsFolder::Save(const JsonText& file, const std::string& done) const {
  std::string edited = file.Edited();
  if (edited == Read(file.FileName())) {
    fmt::print("{}: {}; nothing to change\n", file.FileName(), done);
    return;
  }
  Write(file.FileName(), edited);
  fmt::print("{}: {}\n", file.FileName(), done);
}

void ClearSwitch(JsonText& file, std::string_view key) {
  // A table without the switch does not gain one.
  if (file.Root().Has(key)) file.Replace(file.Root()[key], JsonBool(false));
}

}  // namespace author
