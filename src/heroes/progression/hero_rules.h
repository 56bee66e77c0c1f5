#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/types.h"

namespace engine {
class Random;
}

namespace skyrend {

/// A campaign position as the player reads it: the 1-based chapter and level joined by a dot (14 reads "1.15").
std::string RequirementLabel(int levelRequire);

/// The three team slots, numbered 1 to 3 as the roster's slot buttons are; -1 is an empty slot.
using TeamSlots = std::array<int, 3>;

/// Puts a hero into one slot and takes it out of the others, so a hero never stands twice in a team. The first
/// slot may thereby become empty.
TeamSlots SelectIntoSlot(TeamSlots team, int slot, int hero);

/// What the roster knows of one hero when it has to choose which to show.
struct HeroChoice {
  bool unlocked = false;
  CurrencyType unlockCurrency = CurrencyType::GEM;
};

/// The hero to show when none was asked for: an unlocked one not already in the other two slots, else a locked one
/// that videos, then gems, then spin tickets unlock; hero 0 when there is none of those.
int FindHeroId(const std::vector<HeroChoice>& heroes, const TeamSlots& team, int currentSlot, engine::Random& random);

// Prices that follow the hero's current rank, read again at every showing.
inline int RankValue(ERank rank) { return static_cast<int>(rank); }
inline int RankUpGems(ERank rank) { return RankValue(rank) * 400; }
inline int RankUpVideos(ERank rank) { return RankValue(rank) * 10 - 5; }
inline int ConvertGems(ERank rank) { return RankValue(rank) * 100; }
inline int FragmentOfferGems(ERank rank) { return RankValue(rank) * 50; }

/// The coins a merge or a split of one stone tier costs.
inline int StonePrice(int baseGem, int tier) { return baseGem + 1000 * tier; }
inline constexpr int kTopStoneTier = 6;

/// Why a merge or a split is refused, or None when it may go ahead.
enum class StoneRefusal { None, ChooseSoul, NotEnoughSoul, NotEnoughCoins };
StoneRefusal CheckMerge(int tier, int held, int coins, int baseGem);
StoneRefusal CheckSplit(int tier, int held, int coins, int baseGem);

/// "Soul C" for tier 0 up to "Soul O" for tier 6: a tier is named after the rank two above it.
std::string StoneTierRank(int tier);

/// The number a talent's cell and result panel show for a talent value: HP and ki as they are, the revive and
/// booster bonuses as percentages over their base, cooldowns as the seconds left.
std::string TalentShown(ETalent talent, float value);
/// A real number in its shortest decimal form: 35, 32.5.
std::string ShortNumber(float value);

/// The fragment-shop offer kinds by position: videos for offers 0, 3, 4 and 5, gems for 1 and 2.
enum class OfferKind { Video = 0, Coins = 1, Gems = 2 };
OfferKind FragmentOfferKind(int offer);

}  // namespace skyrend

namespace skyrend {

/// One beat of the talent roulette: which cell is lit (-1 none) and how long that lasts.
struct RouletteBeat {
  int lit = -1;
  float wait = 0;
};
struct RouletteSettings {
  int cells = 9;
  float spinMaxTime = 0.5f;
  float spinMinTime = 0.12f;
  int maxRound = 5;
};
/// The whole turn, beat by beat: it speeds up, runs full laps, slows down onto the target and blinks there.
std::vector<RouletteBeat> RouletteBeats(const RouletteSettings& settings, int target);

}  // namespace skyrend
