#pragma once
#include <string>

#include "core/types.h"

namespace skyrend::modes {

/// An opponent fighter's face: the match set-up's avatar when it has one, else the portrait of the record's skin,
/// else of the figure that skin varies, else the hooded stranger.
std::string FighterPortrait(int fighterId);
/// A hero's face from the catalogue, its lock ignored.
std::string HeroPortrait(int heroId);
/// A hero's shown name; empty for an id outside the catalogue.
std::string HeroName(int heroId);
/// An opponent fighter's shown name.
std::string FighterName(int fighterId);
/// The rank of an opponent fighter record; F for an unknown one.
ERank FighterRank(int fighterId);
/// The flag picture of a country code, or empty.
std::string FlagSprite(const std::string& code);

}  // namespace skyrend::modes
