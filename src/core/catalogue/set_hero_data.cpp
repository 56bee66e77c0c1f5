/*
 * Copies authored health and damage values onto the heroes in two passes, first checking every
 * matched entry's length and then writing, with the same lookup deciding the match in both.
 */
#include "core/catalogue/set_hero_data.h"

#include <fmt/format.h>

namespace skyrend {

const HeroHitData* SetHeroData::EntryFor(const CharacterInfo& hero) const {
  const auto& ranks = hero.heroDataRecord.ranks;
  // A hero without ranks matches no entry; front() on an empty list would be undefined.
  if (ranks.empty()) return nullptr;
  for (const HeroHitData& entry : hitDatas)
    if (entry.rank == static_cast<int>(ranks.front())) return &entry;
  return nullptr;
}

std::vector<std::string> SetHeroData::Shortfalls(const std::vector<CharacterInfo>& characters) const {
  std::vector<std::string> shortfalls;
  for (const CharacterInfo& hero : characters) {
    const HeroHitData* entry = EntryFor(hero);
    // Surplus values are accepted and ignored: 3 hits with 4 values pass, 3 hits with 2 are
    // reported.
    if (entry && entry->hits.size() < hero.hitDataList.size())
      shortfalls.push_back(fmt::format("{} has {} hits but its entry gives {} damage values",
                                       hero.heroDataRecord.name.empty() ? hero.skeletonAsset : hero.heroDataRecord.name,
                                       hero.hitDataList.size(), entry->hits.size()));
  }
  return shortfalls;
}

std::vector<std::string> SetHeroData::OnSet(std::vector<CharacterInfo>& characters) const {
  auto shortfalls = Shortfalls(characters);
  if (!shortfalls.empty()) return shortfalls;
  for (CharacterInfo& hero : characters) {
    const HeroHitData* entry = EntryFor(hero);
    if (!entry) continue;
    hero.maxHP = entry->hp;
    // Values pair with hits by position, so reordering either list moves damage to another hit.
    // The length check above keeps entry->hits[i] in range.
    for (size_t i = 0; i < hero.hitDataList.size(); ++i) hero.hitDataList[i].dame = entry->hits[i];
  }
  return {};
}

}  // namespace skyrend
