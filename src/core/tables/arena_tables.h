#pragma once
#include <string>
#include <vector>

#include "core/catalogue/hero_rank.h"
#include "core/tables/bn_data_table.h"
#include "core/types.h"

namespace engine {
class Random;
}

namespace skyrend {

/// One arena: the stage name the versus screen shows and the template the battle builds.
struct ConfigBattleMapRecord {
  int id = 0;
  std::string name;
  std::string templateName;
};
template <>
struct KeyFields<ConfigBattleMapRecord> {
  static constexpr std::array list{
      KeyField<ConfigBattleMapRecord>{"id", [](const ConfigBattleMapRecord& r) { return r.id; }}};
};

/// The computer team of one campaign level: three opponent ids.
struct NPCLevelNode {
  int npc = 0, npc2 = 0, npc3 = 0;
  NPCLevelNode() = default;
  NPCLevelNode(int first, int second, int third) : npc(first), npc2(second), npc3(third) {}
};

/// The levels of one chapter, by level number 0-14.
struct NPCLevelGroup {
  std::vector<NPCLevelNode> npcLevelNodes;
};

/// The arenas, and the campaign's opponents by chapter and level.
class ConfigBattleMap : public BNDataTable<ConfigBattleMapRecord> {
 public:
  using BNDataTable::BNDataTable;
  /// A plain enemy drawn uniformly: ids 0-22.
  int RandomNPC() const;
  /// Authoring: fills every level's second and third opponent at random, each unlike the level's first and unlike
  /// the previous level's three, so neighbouring levels never repeat a face. The first opponent is chosen by hand.
  void OnRandomNPC(engine::Random& random);

  std::vector<NPCLevelGroup> npcLevelGroups;
  bool randomNPC = false;
  static constexpr int kPlainEnemyCount = 23;
};

/// One opponent fighter; its index is the opponent id.
struct ConfigFighterRecord {
  std::string name_show;
  ERank rank = ERank::F;
  std::string skin_name;
  std::string image;       // the intro picture under UI/Intro/
  std::string level_data;  // the fight definition is CharacterInfo/AI_ + this
  /// A plain enemy fights from an "enemy_" definition and is never a simulated player's hero; its shown name is a
  /// name like any other.
  bool IsPlainEnemy() const { return level_data.starts_with("enemy_"); }
};
template <>
struct KeyFields<ConfigFighterRecord> {
  static constexpr std::array list{
      KeyField<ConfigFighterRecord>{"rank", [](const ConfigFighterRecord& r) { return static_cast<int>(r.rank); }}};
};

/// The opponent fighters, and the heroes the simulated PvP players draw from.
class ConfigFighter : public BNDataTable<ConfigFighterRecord> {
 public:
  using BNDataTable::BNDataTable;
  HeroRank GetRandomHeroRank() const;
  /// Uniformly among the heroes whose rank is within gap of targetRank either way; (0, 0) when there is none.
  HeroRank GetRandomHeroRank(int targetRank, int gap) const;
  /// Uniformly among the heroes at most gap above targetRank, however far below.
  HeroRank GetRandomHeroRankUp(int targetRank, int gap) const;
  int GetRandomNPCIconId() const;
  /// The avatar of an opponent, from the match set-up's picture list; empty when the list has none for it.
  std::string GetSpriteNPC(int npcId, const std::vector<std::string>& spriteChars) const;
  /// Authoring: every fighter that is not a plain enemy, with its rank, in record order.
  std::vector<HeroRank> BuildListHeroRank() const;

  bool set = false;
  std::vector<HeroRank> listHeroRank;
};

/// How the computer opponent behaves at one AI level. Distances are in world units; rates are percentages.
struct ConfigAIRecord {
  int id = 0;
  int diffcult = 0;
  float melee_range = 0, defend_move_range = 0, strong_atk_range = 0;
  int defend_rate = 0, counter_atk_rate = 0, counter_strong_atk_rate = 0, counter_counter_rate = 0,
      counter_block_rate = 0, block_counter_rate = 0, melee_rate = 0, atk_combo_rate = 0, atk_strong_rate = 0,
      counter_tate = 0, stop_atk_rate = 0, dash_counter_rate = 0, dash_atk_combo_rate = 0, dash_atk_strong_rate = 0,
      dash_atk_counter_rate = 0, normal_skill_rate = 0, super_skill_rate = 0, ultra_skill_rate = 0, charge_rate = 0,
      transorm_rate = 0;
  float action_delay = 0;  // seconds

  struct Rate {
    std::string_view name;
    int ConfigAIRecord::*field;
  };
  struct Range {
    std::string_view name;
    float ConfigAIRecord::*field;
  };
  static const std::array<Rate, 20> kRates;
  static const std::array<Range, 3> kRanges;
};
template <>
struct KeyFields<ConfigAIRecord> {
  static constexpr std::array list{
      KeyField<ConfigAIRecord>{"id", [](const ConfigAIRecord& r) { return r.id; }},
      KeyField<ConfigAIRecord>{"diffcult", [](const ConfigAIRecord& r) { return r.diffcult; }}};
};

/// The computer opponent's rows; row k is AI level k.
class ConfigAI : public BNDataTable<ConfigAIRecord> {
 public:
  using BNDataTable::BNDataTable;
  std::vector<const ConfigAIRecord*> GetAiLevel(int difficult) const;
};

/// The coin reward of one game mode at one difficulty, keyed by mode + 4 x difficulty.
struct ConfigGameModeRecord {
  int id = 0;
  std::string name;
  int reward = 0;
  int limit_time = 0;
  std::string trainer_img;
  std::string rule;
  int difficult = 0;
  int GetGameDifficult() const { return difficult; }
  static constexpr int Key(GameMode mode, int difficulty) { return static_cast<int>(mode) + 4 * difficulty; }
};
template <>
struct KeyFields<ConfigGameModeRecord> {
  static constexpr std::array list{
      KeyField<ConfigGameModeRecord>{"id", [](const ConfigGameModeRecord& r) { return r.id; }},
      KeyField<ConfigGameModeRecord>{"difficult", [](const ConfigGameModeRecord& r) { return r.difficult; }}};
};

class ConfigGameMode : public BNDataTable<ConfigGameModeRecord> {
 public:
  using BNDataTable::BNDataTable;
};

}  // namespace skyrend
