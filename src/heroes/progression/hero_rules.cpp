/*
 * Holds the rules of the hero screens as plain functions: they keep no state, take what they need
 * as arguments and return a result for the caller to apply. The random source is passed in as
 * well. The merge and split checks answer with a reason and spend nothing, and RouletteBeats plans
 * a whole spin in advance as a list of cells and waits.
 */
#include "heroes/progression/hero_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "core/tables/enum_names.h"
#include "engine/core/random.h"

namespace skyrend {

// Turns a running count into group and step, 15 steps a group, both shown from 1: 0 gives "1.1",
// 14 gives "1.15" and 37 gives "3.8".
std::string RequirementLabel(int levelRequire) {
  return fmt::format("{}.{}", levelRequire / 15 + 1, levelRequire % 15 + 1);
}

// Works on a copy and clears the hero's old place first, so nobody stands in two slots: {4, 7, -1}
// with hero 4 into slot 3 becomes {-1, 7, 4}. A slot outside 1 to 3 only removes the hero.
TeamSlots SelectIntoSlot(TeamSlots team, int slot, int hero) {
  for (int& member : team)
    if (member == hero) member = -1;
  if (slot >= 1 && slot <= 3) team[slot - 1] = hero;
  return team;
}

int FindHeroId(const std::vector<HeroChoice>& heroes, const TeamSlots& team, int currentSlot, engine::Random& random) {
  // Unlocked first, then the cheapest ways to get one: videos, gems, spin tickets.
  std::array<std::vector<int>, 4> lists;
  for (int id = 0; id < static_cast<int>(heroes.size()); ++id) {
    const HeroChoice& hero = heroes[id];
    if (hero.unlocked)
      lists[0].push_back(id);
    else if (hero.unlockCurrency == CurrencyType::ADS)
      lists[1].push_back(id);
    else if (hero.unlockCurrency == CurrencyType::GEM)
      lists[2].push_back(id);
    else if (hero.unlockCurrency == CurrencyType::TICKET_SPIN)
      lists[3].push_back(id);
  }
  // Heroes in the other slots drop out of the unlocked list, while the one in the current slot can
  // still be drawn.
  for (int slot = 1; slot <= 3; ++slot)
    if (slot != currentSlot && team[slot - 1] >= 0) std::erase(lists[0], team[slot - 1]);
  // The first list with anyone in it decides, and chance works only within it. With all four empty
  // the answer is hero 0.
  for (const std::vector<int>& list : lists)
    if (!list.empty()) return list[random.Range(0, static_cast<int>(list.size()))];
  return 0;
}

// The top tier has nothing above it to merge into, just as tier 0 cannot be split. Stones are
// checked before coins.
StoneRefusal CheckMerge(int tier, int held, int coins, int baseGem) {
  if (tier < 0 || tier >= kTopStoneTier) return StoneRefusal::ChooseSoul;
  if (held < 2) return StoneRefusal::NotEnoughSoul;
  if (coins < StonePrice(baseGem, tier)) return StoneRefusal::NotEnoughCoins;
  return StoneRefusal::None;
}

StoneRefusal CheckSplit(int tier, int held, int coins, int baseGem) {
  if (tier <= 0 || tier > kTopStoneTier) return StoneRefusal::ChooseSoul;
  if (held < 1) return StoneRefusal::NotEnoughSoul;
  if (coins < StonePrice(baseGem, tier)) return StoneRefusal::NotEnoughCoins;
  return StoneRefusal::None;
}

std::string StoneTierRank(int tier) { return std::string(kRankNames[std::clamp(tier, 0, kTopStoneTier) + 2]); }

// Without a format, to_chars writes the shortest text that reads back as the same float, so 30
// gives "30" and 0.5 gives "0.5". It adds no terminator, hence the string built from both ends.
std::string ShortNumber(float value) {
  char text[32];
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc{} ? std::string(text, end) : "0";
}

// The stored value is a bonus on top of a base, or seconds taken off one: RECOVER at 0.25 shows
// "55%", SKILL_SPECIAL at 1.5 shows "3.5s".
std::string TalentShown(ETalent talent, float value) {
  switch (talent) {
    case ETalent::STRENGTH:
    case ETalent::ENERGY:
      return ShortNumber(value);
    case ETalent::RECOVER:
    case ETalent::HP_BOOSTER:
      return ShortNumber(100 * value + 30) + "%";
    case ETalent::DMG_BOOSTER:
      return ShortNumber(100 * value + 20) + "%";
    case ETalent::SKILL_SPECIAL:
      return ShortNumber(5 - value) + "s";
    case ETalent::SKILL_ULTIMATE:
      return ShortNumber(10 - value) + "s";
    case ETalent::PATROL_EARNINGS:
    case ETalent::POWER:
      return ShortNumber(100 * value) + "%";
  }
  return ShortNumber(value);
}

OfferKind FragmentOfferKind(int offer) { return offer == 1 || offer == 2 ? OfferKind::Gems : OfferKind::Video; }

}  // namespace skyrend

namespace skyrend {

// With 4 cells and waits from 0.5 down to 0.1, d is 0.1: the opening lap waits 0.5, 0.4, 0.3 and
// 0.2. Landing needs a target from 0 to n - 1 and at least one round.
std::vector<RouletteBeat> RouletteBeats(const RouletteSettings& s, int target) {
  const int n = std::max(s.cells, 1);
  const float d = (s.spinMaxTime - s.spinMinTime) / static_cast<float>(n);
  std::vector<RouletteBeat> beats{{0, s.spinMaxTime}};
  int lit = 0;
  auto step = [&](float wait) {
    lit = (lit + 1) % n;
    beats.push_back({lit, wait});
  };
  for (int i = 1; i < n; ++i) step(s.spinMaxTime - static_cast<float>(i) * d);
  // Full laps; the last one stops early, on the target.
  bool landed = false;
  for (int lap = 1; lap <= s.maxRound && !landed; ++lap)
    for (int k = 0; k < n && !landed; ++k) {
      step(s.spinMinTime);
      landed = lap == s.maxRound && lit == target;
    }
  // One more full lap, slowing down, starts from the target and so ends on it again.
  for (int j = 0; j < n; ++j) step(s.spinMinTime + static_cast<float>(j) * d);
  // Even beats carry -1 and odd ones the target, so the sixth and last leaves the target lit.
  for (int blink = 0; blink < 6; ++blink) beats.push_back({blink % 2 ? target : -1, s.spinMinTime});
  return beats;
}

}  // namespace skyrend
