/*
 * Looks up a talent's node by linear search and derives its values, level limits and prices from
 * it; a talent with no node yields 0.
 */
#include "core/tables/talent_table.h"

#include "core/tables/enum_names.h"

namespace skyrend {

const ConfigTalentDataNode* ConfigTalentData::Node(ETalent talent) const {
  for (const auto& node : talentDatas)
    if (node.talent == talent) return &node;
  return nullptr;
}

float ConfigTalentData::GetTalentValue(ETalent talent, int level) const {
  const ConfigTalentDataNode* node = Node(talent);
  if (!node || level < 0 || level >= static_cast<int>(node->values.size())) return 0;
  return node->values[level];
}

float ConfigTalentData::GetTalentMax(ETalent talent) const {
  const ConfigTalentDataNode* node = Node(talent);
  return node ? node->GetMax() : 0;
}

int ConfigTalentData::GetTalentMaxLevel(ETalent talent) const {
  const ConfigTalentDataNode* node = Node(talent);
  // Levels count from 0, so five values give a top level of 4.
  return node ? static_cast<int>(node->values.size()) - 1 : 0;
}

int ConfigTalentData::UpgradeCoin(int upgradesMade) const {
  // With base 100 and rate 0.5, the price after 3 upgrades is 100 + 150 = 250; a fraction is
  // dropped.
  return upgradeCoinBase + static_cast<int>((upCoinRate * static_cast<float>(upgradeCoinBase)) * upgradesMade);
}

int ConfigTalentData::MaxTalentsUpgrade() const {
  int total = 0;
  // Learning level 0 counts too, since players start at -1.
  for (const auto& node : talentDatas) total += static_cast<int>(node.values.size());
  return total;
}

void ConfigTalentData::OnAutoName() {
  for (auto& node : talentDatas) node.name = std::string(kTalentNames[static_cast<size_t>(node.talent)]);
}

}  // namespace skyrend
