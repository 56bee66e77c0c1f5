#pragma once

namespace skyrend {

/// A hero at one of its ranks: what a simulated player fields and what an avatar is chosen by.
struct HeroRank {
  int heroId = 0;
  int heroRank = 0;  // an ERank number
  HeroRank() = default;
  HeroRank(int id, int rank) : heroId(id), heroRank(rank) {}
  bool operator==(const HeroRank&) const = default;
};

}  // namespace skyrend
