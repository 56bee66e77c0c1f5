#pragma once
#include <string>
#include <vector>

#include "core/catalogue/character_info.h"
#include "core/decor/records.h"

namespace skyrend {

/// Authoring: balances the catalogue by starting rank. Each hero takes the first entry whose rank is its first rank;
/// heroes without an entry keep their numbers.
class SetHeroData {
 public:
  /// The heroes whose entry has fewer damage values than they have hits. While there are any, OnSet refuses.
  std::vector<std::string> Shortfalls(const std::vector<CharacterInfo>& characters) const;
  /// Sets maxHP and every hit's damage of each matched hero; changes nothing and answers the Shortfalls when an
  /// entry is too short, so a half-balanced catalogue is never left behind.
  std::vector<std::string> OnSet(std::vector<CharacterInfo>& characters) const;

  bool set = false;
  std::vector<HeroHitData> hitDatas;

 private:
  const HeroHitData* EntryFor(const CharacterInfo& hero) const;
};

}  // namespace skyrend
