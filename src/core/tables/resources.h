#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace skyrend {

/// Reads one text resource by its path under the assets folder ("tables/ConfigAI.json"); nothing when it is absent.
/// The game reads the compiled assets; tests hand in their own fixtures.
using TextResources = std::function<std::optional<std::string>(std::string_view path)>;

/// Reads from a folder on disk, normally build/assets.
TextResources FileResources(std::filesystem::path root);

/// The file that holds a table resource: "DataTable/ConfigAI" and "datatable/ConfigHeroData" live in tables/ as
/// JSON, an opponent's "CharacterInfo/AI_x" in tables/CharacterInfo/.
std::string TableFile(std::string_view resourcePath);

}  // namespace skyrend
