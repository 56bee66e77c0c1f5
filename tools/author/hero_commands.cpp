// The commands on the heroes: the catalogue's balance and the talents.
#include <fmt/format.h>

#include "commands.h"
#include "core/catalogue/config_hero_data.h"
#include "core/catalogue/set_hero_data.h"
#include "core/tables/enum_names.h"
#include "core/tables/table_readers.h"

namespace author {
namespace {

constexpr auto kTalents = "tables/ConfigTalentData.json";
constexpr auto kCatalogue = "tables/ConfigHeroData.json";

/// The balance list: [{"rank": "B", "hp": 1200, "hits": [37, 40, ...]}, ...], ranks written as the tables write them.
std::vector<skyrend::HeroHitData> ReadBalance(const std::filesystem::path& path) {
  const AssetsFolder folder(path.parent_path());
  skyrend::JsonDocument document(folder.Read(path.filename().string()), path.string());
  std::vector<skyrend::HeroHitData> entries;
  for (const skyrend::JsonFields& entry : document.RootObjects())
    entries.push_back(
        {.rank = entry.EnumIndex("rank", skyrend::kRankNames), .hp = entry.Int("hp"), .hits = entry.Ints("hits")});
  return entries;
}

// The separator's two spaces match the indent that HeroHits puts before the first line.
std::string Lines(const std::vector<std::string>& lines) { return fmt::format("{}", fmt::join(lines, "\n  ")); }

}  // namespace

// OnAutoName works on the table as the game reads it; the loop then carries each name into the
// text at the same index, so both must hold the talents in the same order.
void TalentNames(const AssetsFolder& assets) {
  JsonText file = assets.Json(kTalents);
  auto talents = ReadTable(file, skyrend::ReadTalents);
  talents->OnAutoName();
  ClearSwitch(file, "autoName");
  const JsonSpan& nodes = file.Root()["talentDatas"];
  for (size_t i = 0; i < talents->talentDatas.size(); ++i) {
    const std::string name = JsonString(talents->talentDatas[i].name);
    // A node without a name gets one as its first member: {"id": 3} becomes {"name": "...", "id":
    // 3}.
    if (nodes[i].Has("name"))
      file.Replace(nodes[i]["name"], name);
    else
      file.Prepend(nodes[i], "name", name);
  }
  assets.Save(file, fmt::format("named {} talents", talents->talentDatas.size()));
}

void HeroHits(const AssetsFolder& assets, const std::filesystem::path& balance) {
  skyrend::SetHeroData tool;
  tool.hitDatas = ReadBalance(balance);
  JsonText file = assets.Json(kCatalogue);
  // The heroes are loaded through the folder's Resources, while the edits go to the text read
  // above. The two are joined by index, for heroes and for hits alike.
  auto heroes = skyrend::ConfigHeroData::Load(assets.Resources());
  auto& characters = heroes->characterInfos;
  // This check comes before any edit is queued or saved, so a shortfall for one hero leaves the
  // whole catalogue file unchanged.
  if (auto shortfalls = tool.OnSet(characters); !shortfalls.empty())
    throw AuthorError(fmt::format("{} is left as it was; every hero needs a damage value for each of its hits:\n  {}",
                                  kCatalogue, Lines(shortfalls)));
  const JsonSpan& spans = file.Root()["characterInfos"];
  for (size_t h = 0; h < characters.size(); ++h) {
    // Looking up a missing field throws, so each hero's text must already hold maxHP, and each
    // hit's text dame. Such a failure also comes before Save.
    file.Replace(spans[h]["maxHP"], JsonInt(characters[h].maxHP));
    const JsonSpan& hits = spans[h]["hitDataList"];
    for (size_t i = 0; i < characters[h].hitDataList.size(); ++i)
      file.Replace(hits[i]["dame"], JsonInt(characters[h].hitDataList[i].dame));
  }
  assets.Save(file, fmt::format("balanced the heroes from {} entries", tool.hitDatas.size()));
}

}  // namespace author
