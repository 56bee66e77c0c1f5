#pragma once
#include <string>
#include <vector>

#include "core/types.h"

namespace skyrend {

/// One talent's value at each of its levels, level 0 first.
struct ConfigTalentDataNode {
  std::string name;
  ETalent talent = ETalent::STRENGTH;
  std::vector<float> values;
  float GetMax() const { return values.empty() ? 0 : values.back(); }
};

/// The talents and the price of learning them. A player's level of a talent is -1 until it is first learned, which
/// every getter reads as worth nothing.
class ConfigTalentData {
 public:
  float GetTalentValue(ETalent talent, int level) const;
  float GetTalentMax(ETalent talent) const;
  int GetTalentMaxLevel(ETalent talent) const;
  bool IsTalentMaxLevel(ETalent talent, int playerLevel) const { return playerLevel >= GetTalentMaxLevel(talent); }
  /// The coin price of the next upgrade after upgradesMade of them.
  int UpgradeCoin(int upgradesMade) const;
  /// How many upgrades there are in all.
  int MaxTalentsUpgrade() const;
  /// Authoring: names each node after its talent.
  void OnAutoName();

  const ConfigTalentDataNode* Node(ETalent talent) const;

  int upgradeCoinBase = 0;
  float upCoinRate = 0;
  std::vector<ConfigTalentDataNode> talentDatas;
  bool autoName = false;
};

}  // namespace skyrend
