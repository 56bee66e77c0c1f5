#pragma once
#include <array>
#include <limits>
#include <vector>

#include "core/records/save_records.h"

namespace skyrend {

/// What the data store reads from the configuration tables. The tables own these figures; app/ points the store at
/// them once they are loaded.
class StoreTables {
 public:
  virtual ~StoreTables() = default;
  /// The achievement table's rows in table order; empty while the tables are not loaded.
  virtual std::vector<AchievementShape> Achievements() const = 0;
  /// How many rewards the star-reward track of a chapter 0-9 has.
  virtual int StarRewardCount(int chapter) const = 0;
  /// How many talent upgrades there are in all.
  virtual int MaxTalentsUpgrade() const = 0;
  /// How many heroes the catalogue holds; a stored hero id must be below it.
  virtual int HeroCount() const { return std::numeric_limits<int>::max(); }
};

/// What the daily fragment offers ask of the match set-up.
class HeroPicker {
 public:
  virtual ~HeroPicker() = default;
  /// The weighted hero draw with the remote lock skipped: state 1 favours the high ranks, -1 the low ones.
  virtual int RandomHero(int state) = 0;
  /// The heroes of the three team slots, -1 for an empty one.
  virtual std::array<int, 3> Team() const = 0;
};

}  // namespace skyrend
