/*
 * Holds the heroes by id, links their records back to itself, and builds the list of hero and rank
 * pairs from which random picks are drawn. It also totals the feature bonuses that cross from one
 * hero to another. The records reach the store, talents and tutorial switch through the context
 * bound here.
 */
#include "core/catalogue/config_hero_data.h"

#include "core/util/collection_util.h"
#include "engine/core/log.h"

namespace skyrend {

// Records look the context up through their catalogue pointer on each read, so Bind and Relink can
// come in either order.
void ConfigHeroData::Bind(HeroContext context) { context_ = std::move(context); }

void ConfigHeroData::Relink() {
  for (auto& hero : characterInfos) hero.heroDataRecord.catalogue_ = this;
}

CharacterInfo* ConfigHeroData::Hero(int id) {
  // The pointer goes into the vector, so it is lost if characterInfos grows.
  if (id >= 0 && id < Count()) return &characterInfos[id];
  engine::LogError("No hero {} in the catalogue of {}", id, Count());
  return nullptr;
}
const CharacterInfo* ConfigHeroData::Hero(int id) const { return const_cast<ConfigHeroData*>(this)->Hero(id); }

void ConfigHeroData::InitListHeroRank() {
  _listHeroRanks.clear();
  for (int i = 0; i < Count(); ++i) {
    const HeroDataRecord& record = characterInfos[i].heroDataRecord;
    // Both limits apply: MaxRank_CanUp 2 gives indices 0 to 2, fewer if ranks is shorter.
    for (int r = 0; r <= record.MaxRank_CanUp && r < static_cast<int>(record.ranks.size()); ++r)
      _listHeroRanks.emplace_back(i, static_cast<int>(record.ranks[r]));
  }
}

const std::vector<HeroRank>& ConfigHeroData::ListHeroRank() {
  // Rebuilt on each call, so edits to the heroes show up; a reference from an earlier call sees
  // the new content.
  InitListHeroRank();
  return _listHeroRanks;
}

std::vector<HeroRank> ConfigHeroData::GetRandomListHeroRank(int targetRank, int gap) {
  std::vector<HeroRank> near;
  for (const HeroRank& entry : ListHeroRank())
    if (std::abs(entry.heroRank - targetRank) <= gap) near.push_back(entry);
  return near;
}

HeroRank ConfigHeroData::GetRandomHeroRank(int targetRank, int gap) {
  return CollectionUtil::GetRandom(GetRandomListHeroRank(targetRank, gap));
}

HeroRank ConfigHeroData::GetRandomHeroRank() { return CollectionUtil::GetRandom(ListHeroRank()); }

HeroRank ConfigHeroData::GetRandomHeroRankUp(int targetRank, int gap) {
  std::vector<HeroRank> below;
  for (const HeroRank& entry : ListHeroRank())
    if (entry.heroRank - targetRank <= gap) below.push_back(entry);
  return CollectionUtil::GetRandom(below);
}

std::string ConfigHeroData::GetSpriteHero(HeroRank heroRank) const {
  const CharacterInfo* hero = Hero(heroRank.heroId);
  if (!hero) return {};
  const HeroDataRecord& record = hero->heroDataRecord;
  // A rank the hero does not have leaves this at 0, the first avatar.
  size_t at = 0;
  for (size_t i = 0; i < record.ranks.size(); ++i)
    if (static_cast<int>(record.ranks[i]) == heroRank.heroRank) {
      at = i;
      break;
    }
  return at < record.sprite_avatar2.size() ? record.sprite_avatar2[at] : std::string();
}

float GetValueBonus(const ConfigHeroData& catalogue, const HeroDataRecord& my_data, float baseValue,
                    HeroDataRecord::Option my_option) {
  float own = my_data.FeatureShare(my_option, false);
  float shared = 0;
  // The loop includes the hero itself, which is why its shared features are left out of "own".
  // With own 0.1, shared 0.1 and base 200 the bonus is 40.
  for (const auto& hero : catalogue.characterInfos) shared += hero.heroDataRecord.FeatureShare(my_option, true);
  return own * baseValue + shared * baseValue;
}

}  // namespace skyrend
