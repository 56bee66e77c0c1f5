/*
 * Builds a small, known game state for the hero tests: a catalogue of five heroes, a price table
 * and a booted world, all on one store. The constructor fills the catalogue first, then links and
 * binds it, sets the prices and boots the world last. Tests then act through Progress and read the
 * outcome from data, Record or Balances, which all look at this same world.
 */
#pragma once
#include "core/catalogue/config_hero_data.h"
#include "core/catalogue/hero_prices.h"
#include "core/store_world.h"
#include "core/tables/talent_table.h"
#include "heroes/progression/hero_progress.h"

namespace skyrend::testing {

/// The player's data and a small catalogue of heroes on one store: hero 0 unlocked from the start (rank D), hero 1 a
/// video hero (D), hero 2 a gem hero (B), hero 3 a spin-ticket hero (C), hero 4 a video hero of rank C.
struct HeroWorld {
  HeroWorld() {
    const std::pair<ERank, CurrencyType> heroes[] = {{ERank::D, CurrencyType::GEM},
                                                     {ERank::D, CurrencyType::ADS},
                                                     {ERank::B, CurrencyType::GEM},
                                                     {ERank::C, CurrencyType::TICKET_SPIN},
                                                     {ERank::C, CurrencyType::ADS}};
    for (auto [rank, currency] : heroes) Add(rank, currency);
    catalogue.characterInfos[0].heroDataRecord.isUnockDefault = true;
    // Comes after the last Add, because a growing vector moves its records and would leave earlier
    // pointers into them dangling.
    catalogue.Relink();
    // The catalogue receives the addresses of this object's own store and talents, so a HeroWorld
    // should stay where it was built. Every talent reports level -1, and the tutorial is off.
    catalogue.Bind({.store = &world.store,
                    .talents = &talents,
                    .talentLevel = [](ETalent) { return -1; },
                    .isTutorial = [] { return false; }});
    // The required level rises by one every two upgrades: entry 7 asks for 7 / 2 = 3, and the
    // last, entry 49, for 24.
    for (int level = 0; level < 50; ++level) prices.upgradeCosts.push_back({{{.LevelRequire = level / 2}}});
    world.Boot();
  }
  void Add(ERank rank, CurrencyType currency) {
    CharacterInfo hero;
    hero.maxHP = 1000;
    HeroDataRecord& record = hero.heroDataRecord;
    // Taken before the push_back below, so the id equals the hero's index: the first hero becomes
    // "HERO0" at index 0.
    const int id = catalogue.Count();
    record.name = "HERO" + std::to_string(id);
    record.saveKey = "hero" + std::to_string(id) + ".";
    record.ranks = {rank, static_cast<ERank>(static_cast<int>(rank) + 1),
                    static_cast<ERank>(static_cast<int>(rank) + 2)};
    // The last index of the 50 upgrade prices, so each level up to it has an entry.
    record.MaxLevel = 49;
    record.feature_atlevel = {{.idOption = HeroDataRecord::Option::Ultimate_Skill, .Level_Require = 3},
                              {.idOption = HeroDataRecord::Option::HP, .percent = 0.1f, .Level_Require = 3},
                              {.idOption = HeroDataRecord::Option::Damge, .percent = 0.1f, .Level_Require = 10}};
    hero.gem_unlock = {.currencyType = currency};
    hero.fragment_unlock = {.LevelRequire = 20, .value = 10, .currencyType = CurrencyType::FRAGMENT};
    catalogue.characterInfos.push_back(hero);
  }
  // The default of 100 lies above every LevelRequire set here; pass a smaller total to test a
  // level lock.
  HeroProgress Progress(int totalLevel = 100) { return {world.data, catalogue, prices, world.store, totalLevel}; }
  // The reference points into a vector, so a later Add may invalidate it.
  HeroDataRecord& Record(int id) { return catalogue.characterInfos[id].heroDataRecord; }
  DataManager& data() { return world.data; }
  /// The balances that a refused purchase must leave alone.
  std::array<int, 4> Balances() {
    return {data().zeni(), data().diamond(), data().ticket_spin(), data().GetFragment(2)};
  }

  // Members are built in this order: the install must exist before the world that takes its disk
  // and device, and it outlives that world on destruction.
  Install install;
  World world{install.disk, install.device};
  ConfigTalentData talents;
  ConfigHeroData catalogue;
  ConfigUpgradeHeroRecord prices;
};

}  // namespace skyrend::testing
