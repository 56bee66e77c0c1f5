// The commands on the campaign's opponents: the battle map and the fighter table.
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "commands.h"
#include "core/decor/set_icon_level.h"
#include "core/tables/enum_names.h"
#include "core/tables/table_readers.h"
#include "engine/core/random.h"

namespace author {
namespace {

constexpr auto kBattleMap = "tables/ConfigBattleMap.json";
constexpr auto kFighters = "tables/ConfigFighter.json";
constexpr auto kLevelIcons = "tables/LevelIcons.json";

using IconGroups = std::vector<std::vector<skyrend::LevelIconNode>>;

/// The level nodes of every chapter, each showing the level's first opponent, the one chosen by hand.
IconGroups LevelNodes(const skyrend::ConfigBattleMap& map) {
  IconGroups groups;
  for (const auto& group : map.npcLevelGroups) {
    auto& nodes = groups.emplace_back();
    for (const auto& level : group.npcLevelNodes) nodes.push_back({.charId = level.npc});
  }
  return groups;
}

/// Keeps the icons an earlier run gave, for the levels this run leaves alone.
void KeepIcons(const std::string& text, IconGroups& groups) try {
  const auto old = nlohmann::json::parse(text);
  const auto& chapters = old.at("chapters");
  for (size_t g = 0; g < groups.size() && g < chapters.size(); ++g) {
    const auto& levels = chapters[g].at("levels");
    for (size_t l = 0; l < groups[g].size() && l < levels.size(); ++l)
      groups[g][l].icon = levels[l].at("icon").get<std::string>();
  }
} catch (const nlohmann::json::exception& error) {
  throw AuthorError(fmt::format("{}: {}", kLevelIcons, error.what()));
}

/// chapters[c].levels[l] = {charId, icon}: one level a line, so a diff shows the levels whose icon moved.
std::string IconTable(const IconGroups& groups) {
  std::vector<std::string> chapters;
  for (const auto& group : groups) {
    std::vector<std::string> levels;
    for (const auto& node : group)
      levels.push_back(fmt::format("{{\"charId\": {}, \"icon\": {}}}", node.charId, JsonString(node.icon)));
    chapters.push_back(
        fmt::format("    {{\n      \"levels\": [\n        {}\n      ]\n    }}", fmt::join(levels, ",\n        ")));
  }
  return fmt::format("{{\n  \"chapters\": [\n{}\n  ]\n}}\n", fmt::join(chapters, ",\n"));
}

std::vector<std::string> IconList(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw AuthorError(fmt::format("cannot read {}", path.string()));
  // With exceptions switched off, text that is not JSON gives a discarded value. That is not an
  // array, so it meets the same refusal as a list of the wrong shape.
  const auto list = nlohmann::json::parse(file, nullptr, false);
  if (!list.is_array() || !std::all_of(list.begin(), list.end(), [](const auto& v) { return v.is_string(); }))
    throw AuthorError(fmt::format("{} must be a list of picture names, one for each opponent id", path.string()));
  return list.get<std::vector<std::string>>();
}

}  // namespace

// The draw runs on the table as the game reads it, and the results are then copied into the file's
// text by position. Only npc2, npc3 and the randomNPC switch are edited, so the rest of the text
// keeps its layout.
void RandomNpc(const AssetsFolder& assets, uint64_t seed) {
  JsonText file = assets.Json(kBattleMap);
  auto map = ReadTable(file, skyrend::ReadBattleMap);
  engine::Random random(seed);
  map->OnRandomNPC(random);
  ClearSwitch(file, "randomNPC");
  const JsonSpan& groups = file.Root()["npcLevelGroups"];
  int levels = 0;
  // Chapter g and level n mean the same node in the table and in the text, so both must list them
  // in the same order. The levels counter runs on across chapters, for the message.
  for (size_t g = 0; g < map->npcLevelGroups.size(); ++g) {
    const auto& nodes = map->npcLevelGroups[g].npcLevelNodes;
    for (size_t n = 0; n < nodes.size(); ++n, ++levels) {
      const JsonSpan& node = groups[g]["npcLevelNodes"][n];
      file.Replace(node["npc2"], JsonInt(nodes[n].npc2));
      file.Replace(node["npc3"], JsonInt(nodes[n].npc3));
    }
  }
  assets.Save(file, fmt::format("drew the second and third opponents of {} levels with seed {}", levels, seed));
}

// Unlike the draw of opponents, this replaces a whole list: each hero becomes one line of JSON
// text, with the rank's number used as an index into its name.
void HeroRanks(const AssetsFolder& assets) {
  JsonText file = assets.Json(kFighters);
  auto fighters = ReadTable(file, skyrend::ReadFighters);
  std::vector<std::string> items;
  for (const auto& hero : fighters->BuildListHeroRank())
    items.push_back(fmt::format("{{\"heroId\": {}, \"heroRank\": {}}}", hero.heroId,
                                JsonString(skyrend::kRankNames.at(static_cast<size_t>(hero.heroRank)))));
  ClearSwitch(file, "set");
  file.ReplaceList(file.Root()["listHeroRank"], items);
  assets.Save(file, fmt::format("listed {} heroes with their ranks", items.size()));
}

void LevelIcons(const AssetsFolder& assets, const std::filesystem::path& icons) {
  skyrend::SetIconLevel tool;
  tool.iconLevels = IconList(icons);
  auto map = ReadTable(assets.Json(kBattleMap), skyrend::ReadBattleMap);
  IconGroups groups = LevelNodes(*map);
  // This has to be asked before Write, which creates the file and would make the answer false on a
  // first run.
  const bool fresh = !assets.Exists(kLevelIcons);
  // Saved icons go in before OnSetIcon runs, so that an icon it assigns replaces the saved one
  // instead of being overwritten by it.
  if (!fresh) KeepIcons(assets.Read(kLevelIcons), groups);
  tool.OnSetIcon(groups);
  // The table is generated anew from the nodes and written even when nothing in it changed, unlike
  // the edited tables that go through Save.
  assets.Write(kLevelIcons, IconTable(groups));
  if (fresh)
    fmt::print("{}: no table held the chapter map's level nodes, so this new one does: chapter, level, icon\n",
               kLevelIcons);
  else
    fmt::print("{}: icons set from {} pictures\n", kLevelIcons, tool.iconLevels.size());
}

}  // namespace author
