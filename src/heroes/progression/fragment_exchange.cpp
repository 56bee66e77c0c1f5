/*
 * Trades fragments and stones in one pattern: look at every condition, then spend, then count the
 * mission. The stone limits and their order come from CheckMerge and CheckSplit, while Convert
 * makes its own checks. TakeVideoConversion only lowers the day's counter; the conversion itself
 * is a separate call to Convert with free set.
 */
#include "heroes/progression/fragment_exchange.h"

#include "core/catalogue/config_hero_data.h"
#include "core/data/data_manager.h"
#include "core/tables/mission_tables.h"

namespace skyrend {
namespace {

using Mission = ConfigDailyMissionRecord::TypeMission;

}  // namespace

// The rank of the hero who receives sets the price, not that of the one who gives. An unknown hero
// costs 0, which is why Convert checks both ids first.
int FragmentExchange::ConvertPrice(int to) const {
  const CharacterInfo* hero = heroes_.Hero(to);
  return hero ? ConvertGems(hero->heroDataRecord.getRank()) : 0;
}

Shortfall FragmentExchange::Convert(int from, int to, bool free) {
  if (!heroes_.Hero(from) || !heroes_.Hero(to) || from == to) return Shortfall::NoSuchHero;
  const int price = ConvertPrice(to);
  // Gems come before fragments, so a player short of both hears about gems. A free conversion
  // still needs the fragment.
  if (!free && data_.diamond() < price) return Shortfall::Gems;
  if (data_.GetFragment(from) < 1) return Shortfall::Fragments;
  if (!free) data_.SpendDiamond(price, "PopupConvert");
  data_.AddFragment(from, -1, "PopupConvert");
  data_.UpdateDailyMission(static_cast<int>(Mission::CONVERT_CARD), 1);
  data_.AddAchievementProgress(std::string(MissionName(Mission::CONVERT_CARD)), 1);
  return Shortfall::None;
}

bool FragmentExchange::TakeVideoConversion() {
  const int left = data_.totalVideoConvertTodays();
  if (left <= 0) return false;
  data_.totalVideoConvertTodays(left - 1);
  return true;
}

StoneRefusal FragmentExchange::Merge(int tier, int baseGem) {
  const StoneRefusal refusal = CheckMerge(tier, data_.GetStone(tier), data_.zeni(), baseGem);
  if (refusal != StoneRefusal::None) return refusal;
  const std::string location = "Merge_Stone_" + std::to_string(tier);
  data_.SpendZeni(StonePrice(baseGem, tier), location);
  // Two stones go in, so holding 3 leaves 1; Split takes a single one.
  data_.SpendStone(tier, 2, location);
  data_.UpdateDailyMission(static_cast<int>(Mission::MERGE), 1);
  return StoneRefusal::None;
}

StoneRefusal FragmentExchange::Split(int tier, int baseGem) {
  const StoneRefusal refusal = CheckSplit(tier, data_.GetStone(tier), data_.zeni(), baseGem);
  if (refusal != StoneRefusal::None) return refusal;
  const std::string location = "Split_Stone_" + std::to_string(tier);
  data_.SpendZeni(StonePrice(baseGem, tier), location);
  data_.SpendStone(tier, 1, location);
  data_.UpdateDailyMission(static_cast<int>(Mission::SPLIT), 1);
  return StoneRefusal::None;
}

}  // namespace skyrend
