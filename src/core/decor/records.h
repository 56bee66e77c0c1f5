#pragma once
// Plain records that scenes and tools may fill in; the game itself makes none of them at run time.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace skyrend {

/// An effect template and where it goes relative to its owner.
struct CommonParticleEffect {
  std::string effect;  // a template name
  engine::Vec2 offset;
};

/// The advert units of one platform.
struct AdUnit {
  std::string bannerAdUnit, interstitialAdUnit, rewardedAdUnit;
};

class AdUtils {};

/// The balance tool's figures for one rank: the hit points and one damage per hit of the hit list.
struct HeroHitData {
  int rank = 0;
  int hp = 0;
  std::vector<int> hits;
};

}  // namespace skyrend
