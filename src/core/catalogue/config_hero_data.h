#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/catalogue/character_info.h"
#include "core/catalogue/hero_rank.h"
#include "core/tables/resources.h"
#include "engine/core/signal.h"

namespace engine {
class SettingsStore;
}

namespace skyrend {

class ConfigTalentData;

/// What the heroes read from outside the catalogue: where their progression is stored, the player's talents and
/// whether the tutorial fight is on. The game binds it once the store and tables are loaded; tests bind their own.
struct HeroContext {
  engine::SettingsStore* store = nullptr;
  const ConfigTalentData* talents = nullptr;
  std::function<int(ETalent)> talentLevel;  // the player's level of a talent; -1 before it is learned
  std::function<bool()> isTutorial;
};

/// The hero catalogue: a hero id is an index into characterInfos. The records point back at the catalogue, so it
/// stays where it was made.
class ConfigHeroData {
 public:
  using HeroRank = skyrend::HeroRank;
  static constexpr const char* kResource = "datatable/ConfigHeroData";

  ConfigHeroData() = default;
  ConfigHeroData(const ConfigHeroData&) = delete;
  ConfigHeroData& operator=(const ConfigHeroData&) = delete;

  /// Reads the catalogue; throws a TableError naming the file and the hero when it is missing or malformed.
  static std::unique_ptr<ConfigHeroData> Load(const TextResources& resources);
  /// Reads one opponent's definition ("CharacterInfo/AI_" + its level_data); same errors.
  static CharacterInfo LoadOpponent(const TextResources& resources, const std::string& levelData);

  void Bind(HeroContext context);
  const HeroContext& Context() const { return context_; }
  /// Points every record back here; Load does it, and a test that builds heroes by hand calls it after.
  void Relink();

  /// The hero of that id, or nothing (with an error logged) for an id outside the catalogue.
  CharacterInfo* Hero(int id);
  const CharacterInfo* Hero(int id) const;
  int Count() const { return static_cast<int>(characterInfos.size()); }

  void InitListHeroRank();
  const std::vector<HeroRank>& ListHeroRank();
  std::vector<HeroRank> GetRandomListHeroRank(int targetRank, int gap);
  HeroRank GetRandomHeroRank(int targetRank, int gap);
  HeroRank GetRandomHeroRank();
  HeroRank GetRandomHeroRankUp(int targetRank, int gap);
  std::string GetSpriteHero(HeroRank heroRank) const;

  /// While one lives, every hero reads as the player owns it: the first-run fight's boost is left out, so a screen
  /// shown during that fight states the levels and stats the player will really have.
  class AsOwned {
   public:
    explicit AsOwned(ConfigHeroData& catalogue)
        : catalogue_(catalogue), was_(std::exchange(catalogue.asOwned_, true)) {}
    ~AsOwned() { catalogue_.asOwned_ = was_; }
    AsOwned(const AsOwned&) = delete;
    AsOwned& operator=(const AsOwned&) = delete;

   private:
    ConfigHeroData& catalogue_;
    bool was_;
  };
  bool asOwned() const { return asOwned_; }

  std::vector<CharacterInfo> characterInfos;
  /// Raised with a hero's new rank-up count; the profile keeps the highest one reached.
  engine::Signal<int> OnRankUpped;

 private:
  std::vector<HeroRank> _listHeroRanks;
  HeroContext context_;
  bool asOwned_ = false;
};

/// Features of every hero that work for that hero alone, plus those its owner gives every hero of the catalogue;
/// a shared feature counts once its owner's level qualifies, even while the owner is locked.
float GetValueBonus(const ConfigHeroData& catalogue, const HeroDataRecord& my_data, float baseValue,
                    HeroDataRecord::Option my_option);

}  // namespace skyrend
