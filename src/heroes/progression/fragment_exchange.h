#pragma once
#include "heroes/progression/hero_progress.h"
#include "heroes/progression/hero_rules.h"

namespace skyrend {

class ConfigHeroData;
class DataManager;

/// Trades between heroes' fragments and between stone tiers. Each one takes its price and what it turns in at once;
/// what it gives is paid by the reward dialog the caller opens next. A refusal takes nothing.
class FragmentExchange {
 public:
  FragmentExchange(DataManager& data, ConfigHeroData& heroes) : data_(data), heroes_(heroes) {}

  static constexpr int kBaseStonePrice = 3000;

  /// The gems one fragment of `to` costs: 100 a rank.
  int ConvertPrice(int to) const;
  /// One fragment of `from` becomes one of `to` (credited by the caller's reward dialog): for gems, or free (the
  /// guided first conversion and the day's video conversions).
  Shortfall Convert(int from, int to, bool free);
  /// The one free conversion a paid video buys; false when none is left today.
  bool TakeVideoConversion();

  StoneRefusal Merge(int tier, int baseGem = kBaseStonePrice);
  StoneRefusal Split(int tier, int baseGem = kBaseStonePrice);

 private:
  DataManager& data_;
  ConfigHeroData& heroes_;
};

}  // namespace skyrend
