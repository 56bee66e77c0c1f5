#include "rewards/store/chest_opening.h"

#include "core/data/data_manager.h"
#include "core/match/game_manager.h"
#include "rewards/store/buy_pack_params.h"
#include "rewards/store/store_kit.h"
#include "ui/dialogs/dialog_manager.h"

namespace skyrend {
namespace {

int Uniform(int low, int high) { return store_kit::RandomInt(low, high); }

// The cards of the chest kinds: coins, then hero fragments drawn towards low ranks (and one towards high ranks in an
// epic chest). They are shown on the pack slots until the card reveal takes over.
BuyPackDialogParams Cards(ChestDraw draw) {
  GameManager& match = GameManager::I();
  const bool ten = draw == ChestDraw::EpicTen;
  const int coins = draw == ChestDraw::Common ? Uniform(500, 1000) : (ten ? 10 : 1) * Uniform(2000, 5000);
  const int fragments = draw == ChestDraw::Common ? 1 : (ten ? 20 : 2);
  BuyPackDialogParams cards;
  cards.OnGetValue("", 0, coins);
  for (int state : draw == ChestDraw::Common ? std::vector<int>{-1, -1} : std::vector<int>{-1, -1, 1})
    cards.listData.push_back({BuyPackDialogParams::HERO, fragments, match.RandomHero(state, false)});
  return cards;
}

}  // namespace

void ShowCards(BuyPackDialogParams cards) {
  BuyPackDialogParams merged;
  merged.location = cards.location;
  for (const auto& card : cards.listData) {
    auto same = std::find_if(merged.listData.begin(), merged.listData.end(),
                             [&](const auto& line) { return line.item == card.item && line.id == card.id; });
    if (same == merged.listData.end())
      merged.listData.push_back(card);
    else
      same->value += card.value;
  }
  merged.Owe();
  DialogManager::Show(DialogIndex::PopupBuyPacks, std::make_shared<BuyPackDialogParams>(std::move(merged)));
}

void OpenChestCards(ChestDraw draw, const std::string& location) {
  BuyPackDialogParams cards = Cards(draw);
  cards.location = location;
  ShowCards(std::move(cards));
}

}  // namespace skyrend
