#pragma once
#include <string>
#include <vector>

#include "core/catalogue/hero_data_record.h"
#include "core/catalogue/hero_prices.h"
#include "core/catalogue/hit_data.h"
#include "core/catalogue/state_data.h"
#include "engine/core/math.h"

namespace skyrend {

/// What the opponent formulas need to know of the match and of the human side. The match set-up fills it when a
/// fight loads; the human figures come from the fighter on the human side at that moment.
struct OpponentScaling {
  int levelSelected = 0;  // 0-14
  int mapSelected = 0;    // 0-9
  bool boss = false;
  bool hard = false;
  bool tutorial = false;
  bool tournament = false;
  int round = 0;
  int humanMaxHP = 0;
  int humanLevel = 0;
  const HeroDataRecord* leaderRecord = nullptr;  // the hero in team slot 1, whose power a tournament opponent mirrors
  /// The campaign step of the selected level.
  int Position() const { return levelSelected + 15 * mapSelected; }
  /// How much a campaign opponent gains per step: more on boss levels.
  float Growth() const { return boss ? 0.25f : 0.15f; }
};

/// One hero's fight definition with its stat formulas. The heroes of the catalogue use the player-side formulas;
/// an opponent's definition, loaded per opponent, the NPC ones.
struct CharacterInfo {
  std::string skeletonAsset;
  std::string animatorController;
  int maxHP = 0;
  float coolDownKame = 5.0f;
  float coolDownUltra = 10.0f;
  engine::Vec2 moveSpd;
  engine::Color kiColor;
  engine::Color ghostColor;
  std::string animIdle = "idle_3_1";
  std::vector<AtkStateData> atkData;  // by combo step
  PhiTieuData phiTieuData;
  KameData kameData;
  UltimateData ultimateData;
  SuperMoveData superMoveData;
  ChargeEnergyData chargeEnergyData;
  CounterStateData counterStateData;
  DashStateData dashStateData;
  std::vector<HitData> hitDataList;
  std::vector<SoundData> soundData;
  HeroDataRecord heroDataRecord;
  Cost gem_unlock;
  Cost fragment_unlock;

  int getMaxHP(int level) const;
  int getMaxHP_NextRank(int level) const;
  float getMaxKI() const;
  float getMoveSpeed_X(int level) const;
  float getMoveSpeed_Y(int level) const;
  int totalMoveSpeed(int level) const;
  int totalDamage(int level) const;
  int totalDamage_NextRank(int level) const;
  float getCoolDownKame(int) const { return coolDownKame; }
  float getCoolDownUltra(int) const { return coolDownUltra; }
  /// The hit of that name, or nothing.
  const HitData* FindHit(HitDataIndexName index) const;

  int getMaxHP_NPC(const OpponentScaling& scaling) const;
  float getMaxKI_NPC(const OpponentScaling& scaling) const;
  float getMoveSpeed_X_NPC(const OpponentScaling& scaling) const;
  float getMoveSpeed_Y_NPC(const OpponentScaling& scaling) const;
  int totalMoveSpeed_NPC(const OpponentScaling& scaling) const;
  int totalDamage_NPC(const OpponentScaling& scaling) const;

 private:
  int MaxHP(int level, int rankUps) const;
  float PlayerSpeed(float base, int level) const;
};

/// The level growth of base HP and damage: about b x (1 + L/10 + L^2/100), in the order that gives the game's exact
/// numbers in single precision.
float Grow(int base, int level);

}  // namespace skyrend
