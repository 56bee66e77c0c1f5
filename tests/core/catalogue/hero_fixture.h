#pragma once
#include <memory>

#include "core/catalogue/config_hero_data.h"
#include "core/tables/talent_table.h"
#include "engine/store/settings_store.h"

namespace skyrend {

/// A catalogue of heroes made by hand, bound to an in-memory store and a talent table whose levels the test sets.
struct HeroFixture {
  engine::MemoryStorage storage;
  engine::SettingsStore store{storage};
  ConfigTalentData talents;
  std::array<int, kTalentCount> talentLevels{-1, -1, -1, -1, -1, -1, -1, -1, -1};
  bool tutorial = false;
  ConfigHeroData catalogue;

  /// Heroes with the given base HP, base rank C and one harmless first feature.
  explicit HeroFixture(int heroes = 2) {
    for (int i = 0; i < heroes; ++i) {
      CharacterInfo hero;
      hero.maxHP = 1000;
      hero.moveSpd = {200, 150};
      hero.heroDataRecord.name = "HERO" + std::to_string(i);
      hero.heroDataRecord.saveKey = "hero" + std::to_string(i) + ".";
      hero.heroDataRecord.ranks = {ERank::C, ERank::B, ERank::A};
      hero.heroDataRecord.MaxLevel = 49;
      hero.heroDataRecord.MaxLevel_UpRank = 20;
      hero.heroDataRecord.sprite_avatar2 = {"card0", "card1", "card2"};
      hero.heroDataRecord.feature_atlevel = {{.idOption = HeroDataRecord::Option::Ultimate_Skill, .Level_Require = 3}};
      catalogue.characterInfos.push_back(hero);
    }
    for (int t = 0; t < kTalentCount; ++t)
      talents.talentDatas.push_back({.talent = static_cast<ETalent>(t), .values = {0.f, 0.f}});
    catalogue.Relink();
    catalogue.Bind({.store = &store,
                    .talents = &talents,
                    .talentLevel = [this](ETalent t) { return talentLevels[static_cast<int>(t)]; },
                    .isTutorial = [this] { return tutorial; }});
  }
  HeroDataRecord& Record(int id) { return catalogue.characterInfos[id].heroDataRecord; }
  CharacterInfo& Hero(int id) { return catalogue.characterInfos[id]; }
  void SetTalent(ETalent talent, float value) {
    talents.talentDatas[static_cast<int>(talent)].values = {value};
    talentLevels[static_cast<int>(talent)] = 0;
  }
};

}  // namespace skyrend
