/*
 * Draws opponents, filters heroes by rank and selects AI rows from tables that are already filled.
 * Campaign authoring walks each chapter in order, because a level's draws depend on the finished
 * team before it. The hero draws share listHeroRank, while BuildListHeroRank only returns a fresh
 * list and leaves storing it to the caller. The AI name tables at the end pair text with member
 * pointers, so fields can be reached by name.
 */
#include "core/tables/arena_tables.h"

#include "core/util/collection_util.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace skyrend {

int ConfigBattleMap::RandomNPC() const { return CollectionUtil::RandomInt(0, kPlainEnemyCount); }

namespace {
/// Draws a plain enemy until it is none of the ids to avoid.
int DrawUnlike(engine::Random& random, std::initializer_list<const NPCLevelNode*> nodes, int extra) {
  // The loop ends only because few ids are barred: OnRandomNPC rules out at most five of the 23.
  // Barring every id would make it spin for ever.
  for (;;) {
    int id = random.Range(0, ConfigBattleMap::kPlainEnemyCount);
    bool clash = id == extra;
    for (const NPCLevelNode* node : nodes)
      if (node) clash = clash || id == node->npc || id == node->npc2 || id == node->npc3;
    if (!clash) return id;
  }
}
}  // namespace

void ConfigBattleMap::OnRandomNPC(engine::Random& random) {
  randomNPC = false;
  for (auto& group : npcLevelGroups) {
    // Starts empty for each chapter, so a chapter's first level is not compared with the last
    // level of the chapter before.
    const NPCLevelNode* previous = nullptr;
    for (auto& node : group.npcLevelNodes) {
      // Repeats the hand-picked id three times, because node itself still holds old second and
      // third ids that would bar valid draws.
      NPCLevelNode first{node.npc, node.npc, node.npc};
      node.npc2 = DrawUnlike(random, {&first, previous}, node.npc);
      // Passing npc2 as the extra id keeps the two draws apart. With npc 4 and a previous team of
      // 7, 2 and 9, npc2 avoids 2, 4, 7 and 9; if it becomes 11, npc3 avoids 11 as well.
      node.npc3 = DrawUnlike(random, {&first, previous}, node.npc2);
      previous = &node;
    }
  }
}

namespace {
// Filters first and draws once, so each matching entry has its own chance and a hero listed twice
// counts twice.
HeroRank PickWhere(const std::vector<HeroRank>& list, auto keep) {
  std::vector<HeroRank> chosen;
  for (const HeroRank& entry : list)
    if (keep(entry.heroRank)) chosen.push_back(entry);
  return CollectionUtil::GetRandom(chosen);
}
}  // namespace

HeroRank ConfigFighter::GetRandomHeroRank() const { return CollectionUtil::GetRandom(listHeroRank); }

HeroRank ConfigFighter::GetRandomHeroRank(int targetRank, int gap) const {
  // Target 4 with gap 1 keeps ranks 3, 4 and 5.
  return PickWhere(listHeroRank, [&](int rank) { return std::abs(rank - targetRank) <= gap; });
}

HeroRank ConfigFighter::GetRandomHeroRankUp(int targetRank, int gap) const {
  // No absolute value here: target 4 with gap 1 keeps 5 and everything below it, down to 0.
  return PickWhere(listHeroRank, [&](int rank) { return rank - targetRank <= gap; });
}

int ConfigFighter::GetRandomNPCIconId() const { return GetRandomHeroRank().heroId; }

std::string ConfigFighter::GetSpriteNPC(int npcId, const std::vector<std::string>& spriteChars) const {
  if (npcId >= 0 && npcId < static_cast<int>(spriteChars.size())) return spriteChars[npcId];
  engine::LogError("No avatar for opponent {}", npcId);
  return {};
}

std::vector<HeroRank> ConfigFighter::BuildListHeroRank() const {
  std::vector<HeroRank> list;
  // The id is the position among all records, not among those kept: after two plain enemies, the
  // first hero gets id 2. Reordering records therefore changes the ids.
  for (size_t i = 0; i < records.size(); ++i)
    if (!records[i].IsPlainEnemy()) list.emplace_back(static_cast<int>(i), static_cast<int>(records[i].rank));
  return list;
}

// The array size is fixed at 20, so dropping a row would still compile and leave an entry with an
// empty name and a null member pointer.
const std::array<ConfigAIRecord::Rate, 20> ConfigAIRecord::kRates{{
    {"defend_rate", &ConfigAIRecord::defend_rate},
    {"counter_atk_rate", &ConfigAIRecord::counter_atk_rate},
    {"counter_strong_atk_rate", &ConfigAIRecord::counter_strong_atk_rate},
    {"counter_counter_rate", &ConfigAIRecord::counter_counter_rate},
    {"counter_block_rate", &ConfigAIRecord::counter_block_rate},
    {"block_counter_rate", &ConfigAIRecord::block_counter_rate},
    {"melee_rate", &ConfigAIRecord::melee_rate},
    {"atk_combo_rate", &ConfigAIRecord::atk_combo_rate},
    {"atk_strong_rate", &ConfigAIRecord::atk_strong_rate},
    {"counter_tate", &ConfigAIRecord::counter_tate},
    {"stop_atk_rate", &ConfigAIRecord::stop_atk_rate},
    {"dash_counter_rate", &ConfigAIRecord::dash_counter_rate},
    {"dash_atk_combo_rate", &ConfigAIRecord::dash_atk_combo_rate},
    {"dash_atk_strong_rate", &ConfigAIRecord::dash_atk_strong_rate},
    {"dash_atk_counter_rate", &ConfigAIRecord::dash_atk_counter_rate},
    {"normal_skill_rate", &ConfigAIRecord::normal_skill_rate},
    {"super_skill_rate", &ConfigAIRecord::super_skill_rate},
    {"ultra_skill_rate", &ConfigAIRecord::ultra_skill_rate},
    {"charge_rate", &ConfigAIRecord::charge_rate},
    {"transorm_rate", &ConfigAIRecord::transorm_rate},
}};

// Kept apart from the rates because these members are floats and need another pointer type.
const std::array<ConfigAIRecord::Range, 3> ConfigAIRecord::kRanges{{
    {"melee_range", &ConfigAIRecord::melee_range},
    {"defend_move_range", &ConfigAIRecord::defend_move_range},
    {"strong_atk_range", &ConfigAIRecord::strong_atk_range},
}};

// The pointers lead into records and go stale if that vector grows or is reordered. No match gives
// an empty list.
std::vector<const ConfigAIRecord*> ConfigAI::GetAiLevel(int difficult) const {
  std::vector<const ConfigAIRecord*> rows;
  for (const auto& record : records)
    if (record.diffcult == difficult) rows.push_back(&record);
  return rows;
}

}  // namespace skyrend
