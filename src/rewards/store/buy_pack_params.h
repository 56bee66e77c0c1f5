#pragma once
#include <string>
#include <vector>

#include "core/data/owed_rewards.h"
#include "core/match/dialog_index.h"

namespace skyrend {

/// The contents of every pack the game sells, and the record that opens the pack grant dialog with one of them.
/// Each builder replaces the list and the placement.
struct BuyPackDialogParams : DialogParams {
  enum TypeItem {
    COIN = 0,
    GEM = 1,
    COMMON_KEY = 2,
    EPIC_KEY = 3,
    REMOVE_ADS = 4,
    FREE_REVIVAL = 5,
    STONE = 6,
    HERO = 7,
    TICKET_SPIN = 8
  };
  struct PackData {
    int item = COIN;
    int value = 0;
    int id = 0;  // the stone tier for STONE, the hero for HERO
    bool operator==(const PackData&) const = default;
  };

  std::vector<PackData> listData;
  std::string location;
  /// What the buyer's purchase wrote down as owed; the dialog pays against it. Zero when nothing is owed yet.
  int owedToken = 0;

  void OnGetPackKey(const std::string& where, int chapter);
  void OnGetPackGem(const std::string& where, int idPack);
  void OnGetStarterPack(const std::string& where);
  void OnGetPack10(const std::string& where);
  void OnGetPackRemoveAds(const std::string& where, bool hasGem);
  void OnGetValue(const std::string& where, int gem, int coin);
  void OnGetValueScroll(const std::string& where, const std::vector<int>& ids, const std::vector<int>& values);

  /// The pack as grants; remove-ads is no grant and is left out.
  std::vector<Grant> Grants() const;
  /// Writes the pack down as owed, in the step that the purchase succeeded.
  void Owe();

 private:
  void Start(const std::string& where);
  void Add(int item, int value, int id = 0) { listData.push_back({item, value, id}); }
};

/// The gems and coins of a supply-pack step (steps past the last give the last).
struct SupplyStep {
  int gems = 0, coins = 0;
};
SupplyStep SupplyPackStep(int step);

}  // namespace skyrend
