// The command that generates the simulated ladder's players.
#include <fmt/format.h>

#include <iostream>
#include <nlohmann/json.hpp>

#include "commands.h"
#include "core/ladder/flb_name_data.h"
#include "core/tables/game_config.h"

namespace author {
namespace {

// The paths are relative to the assets folder and also serve as the file names in messages.
constexpr auto kSources = "text/nameSources.json";
constexpr auto kPlayers = "text/newFakeUser.json";
constexpr std::string_view kUnknownCountry = "un";

// Each field is read with a fallback, an empty text or a count of 1.
skyrend::FLBNameData ReadSources(const AssetsFolder& assets) {
  skyrend::JsonDocument document(assets.Read(kSources), kSources);
  const skyrend::JsonFields root = document.Root();
  skyrend::FLBNameData sources;
  sources.nameRandomSource = root.String("nameRandomSource", "");
  sources.namesList = root.String("namesList", "");
  sources.names1 = root.String("names1", "");
  sources.names2 = root.String("names2", "");
  sources.nameRandomSourceNum = root.Int("nameRandomSourceNum", 1);
  sources.namesListNum = root.Int("namesListNum", 1);
  sources.names1_2Num = root.Int("names1_2Num", 1);
  return sources;
}

/// Every country a generated player may come from; "un" stands for an unknown one and is left out.
std::vector<std::string> CountryCodes(const std::filesystem::path& path) {
  // The list may lie outside the assets folder, so its path is split to be read through a folder
  // of its own: "a/text/countries.json" becomes the folder "a/text" and the name "countries.json".
  const AssetsFolder folder(path.parent_path());
  skyrend::JsonDocument document(folder.Read(path.filename().string()), path.string());
  std::vector<std::string> codes;
  for (const skyrend::JsonFields& country : document.RootObjects())
    if (std::string code = country.String("code"); code != kUnknownCountry) codes.push_back(std::move(code));
  // PlayerList draws an index into this list, so an empty one must stop the command here.
  if (codes.empty()) throw AuthorError(fmt::format("{} lists no countries", path.string()));
  return codes;
}

/// One player a line, as the hand-made list is written.
std::string PlayerList(const std::vector<std::string>& names, const std::vector<std::string>& codes,
                       engine::Random& random) {
  // Needs at least one code, and counts on Range leaving out its upper end, as the size itself is
  // no valid index. The doubled braces are how fmt writes a single one, so a line reads {"name":
  // "Ann", "code": "jp"}. Joining with commas leaves none after the last line, which JSON would
  // not allow.
  std::vector<std::string> lines;
  for (const std::string& name : names) {
    const std::string& code = codes[static_cast<size_t>(random.Range(0, static_cast<int>(codes.size())))];
    lines.push_back(fmt::format("  {{\"name\": {}, \"code\": {}}}", JsonString(name), JsonString(code)));
  }
  return fmt::format("[\n{}\n]\n", fmt::join(lines, ",\n"));
}

// Refuses before any name is made. A list that does not exist yet may be written without --write,
// but one that is too short for the ladder is refused even with it. Printing skips both checks, so
// a small sample can be looked at.
void MayWrite(const AssetsFolder& assets, const NamesRequest& request) {
  if (assets.Exists(kPlayers) && !request.write)
    throw AuthorError(
        fmt::format("{} is kept as it is: --write replaces it, --print shows the names instead", kPlayers));
  if (request.count < skyrend::GameConfig::FLB_PLAYER_MAX)
    throw AuthorError(fmt::format("the ladder shows {} players, so {} needs at least that many names",
                                  skyrend::GameConfig::FLB_PLAYER_MAX, kPlayers));
}

}  // namespace

void Names(const AssetsFolder& assets, const NamesRequest& request) {
  skyrend::FLBNameData sources = ReadSources(assets);
  const auto codes = CountryCodes(request.countries);
  if (!request.print) MayWrite(assets, request);
  // One generator makes the names first and then draws the countries, so the seed settles both;
  // swapping the two steps would give another list for the same seed.
  engine::Random random(request.seed);
  std::vector<std::string> names;
  try {
    names = sources.GetNames(request.count, random);
  } catch (const std::length_error& error) {
    throw AuthorError(fmt::format("{} cannot make {} different names ({}): add names or ask for fewer", kSources,
                                  request.count, error.what()));
  }
  const std::string list = PlayerList(names, codes, random);
  if (request.print) {
    // The list goes to standard output and the summary to the error stream, so redirected output
    // holds nothing but the JSON.
    std::cout << list;
    fmt::print(stderr, "{} players with seed {}\n", request.count, request.seed);
    return;
  }
  assets.Write(kPlayers, list);
  fmt::print("{}: {} players with seed {}\n", kPlayers, request.count, request.seed);
}

}  // namespace author
