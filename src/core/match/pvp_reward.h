#pragma once
#include <vector>

#include "core/types.h"

namespace skyrend {

/// What a won PvP fight pays: ladder points and currency.
struct PVPReward {
  struct PvpRewardItem {
    int id = 0;
    int value = 0;
    CurrencyType rewardType = CurrencyType::ZENIE;
    PvpRewardItem(CurrencyType _type, int _value, int _id) : id(_id), value(_value), rewardType(_type) {}
  };
  int pvpWinScore = 0;
  std::vector<PvpRewardItem> listRewards;
};

}  // namespace skyrend
