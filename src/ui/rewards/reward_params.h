#pragma once
#include <string>
#include <vector>

#include "core/match/dialog_index.h"
#include "core/types.h"

namespace engine {
class Random;
class SettingsStore;
}  // namespace engine

namespace skyrend {

class GameManager;

namespace Popup::ShowReward {

/// What a reward card holds. Its own numbering: neither the currencies' nor the claim dialog's.
using ItemType = RewardItemType;

/// One reward card: `ID` is the hero for HERO and the stone tier for STONE; `value` the amount.
struct CardData {
  int ID = 0;
  int value = 0;
  ItemType itemType = ItemType::HERO;

  /// A hero card of two or three fragments, the hero drawn over the catalogue. The very first card the game ever
  /// draws this way is hero 0, so that the first chest always gives the starting hero.
  static CardData Drawn(GameManager& match, engine::SettingsStore& store, engine::Random& random);
  static CardData Drawn(GameManager& match, engine::SettingsStore& store, int value);
  static CardData Hero(int id, int value) { return {id, value, ItemType::HERO}; }

  void OnSetCoinValue(int amount) { Set(ItemType::COIN, amount); }
  void OnSetGemValue(int amount) { Set(ItemType::GEM, amount); }
  void OnSetEpicKeyValue(int amount) { Set(ItemType::EPIC_KEY, amount); }
  void OnSetCommonKeyValue(int amount) { Set(ItemType::COMMON_KEY, amount); }
  void OnSetStone(int tier, int amount) {
    ID = tier;
    Set(ItemType::STONE, amount);
  }
  bool operator==(const CardData&) const = default;

  static constexpr const char* kFirstChestKey = "firtchest";

 private:
  void Set(ItemType kind, int amount) {
    itemType = kind;
    value = amount;
  }
};

}  // namespace Popup::ShowReward

/// The cards a chest reveal shows and credits one by one, in order. The reveal appends the video's extra card to
/// this same list.
struct RewardParams : DialogParams {
  using CardData = Popup::ShowReward::CardData;
  std::vector<CardData> listData;

  /// Coins, then two single fragments of heroes that favour the low ranks.
  void OnGecCommonData(GameManager& match, engine::SettingsStore& store, engine::Random& random);
  /// Coins, two low-rank heroes and one high-rank hero, two fragments each.
  void OnGetEpicData(GameManager& match, engine::SettingsStore& store, engine::Random& random);
  /// Ten epic chests in one: ten times the coins and the fragments.
  void OnGetEpicDatax10(GameManager& match, engine::SettingsStore& store, engine::Random& random);
  void OnGetEpicData2(GameManager& match, engine::SettingsStore& store, engine::Random& random);
};

/// One card of hero fragments to reveal; with `isX2`, a video afterwards pays it once more.
struct PopupShowCardHeroParams : DialogParams {
  int ID = 0;
  int value = 0;
  bool isX2 = false;
};

/// The records of the single-reward dialog: the record's type decides what it pays. `location` is the placement
/// every credit reports.
struct BuyZeniDialogParams : DialogParams {
  int zeni = 0;
  bool isX2 = false;
  std::string location;
};
struct GemDialogParams : DialogParams {
  int value = 0;
  bool isX2 = true;
  std::string location;
};
struct CommonKeyDialogParams : DialogParams {
  int value = 0;
  bool isX2 = true;
  std::string location;
};
struct EpicKeyDialogParams : DialogParams {
  int value = 0;
  bool isX2 = true;
  std::string location;
};
struct StoneDialogParams : DialogParams {
  int value = 0;
  int id = 0;  // stone tier 0-6
  bool isX2 = false;
  std::string location;
};
struct HeroFragmentDialogParams : DialogParams {
  int value = 0;
  int id = 0;  // hero
  bool isX2 = true;
  std::string location;
};
struct TicketSpinDialogParams : DialogParams {
  int value = 0;
  std::string location;
  bool isX2 = false;
};

}  // namespace skyrend
