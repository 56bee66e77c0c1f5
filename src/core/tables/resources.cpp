/*
 * Reads text files below a root folder and maps a table's resource path to its JSON file.
 */
#include "core/tables/resources.h"

#include <fstream>
#include <sstream>

namespace skyrend {

TextResources FileResources(std::filesystem::path root) {
  return [root = std::move(root)](std::string_view path) -> std::optional<std::string> {
    std::ifstream file(root / std::filesystem::path(path), std::ios::binary);
    // Only a failed open gives nullopt; an empty file gives an empty string.
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
  };
}

std::string TableFile(std::string_view resourcePath) {
  constexpr std::string_view kDataTable = "datatable/";
  // Only the prefix is compared in lower case; the rest of the path keeps its spelling.
  std::string lower(resourcePath.substr(0, kDataTable.size()));
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == kDataTable) resourcePath.remove_prefix(kDataTable.size());
  return "tables/" + std::string(resourcePath) + ".json";
}

}  // namespace skyrend
