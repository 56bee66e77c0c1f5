/*
 * Turns each purchase into a list of pack lines, and that list into grants the save can owe. Each
 * builder calls Start to empty the record, then adds its lines in the order the dialogs show them.
 * Grants translates the lines through KindOf, and Owe hands the result to the data manager and
 * keeps the token that the grant dialog later pays against.
 */
#include "rewards/store/buy_pack_params.h"

#include <algorithm>
#include <array>

#include "core/data/data_manager.h"
#include "rewards/store/store_kit.h"

namespace skyrend {
namespace {

struct ChapterPack {
  int epicKeys, coins, gems, revivals;
};
// Indexed by chapter from 0; the clamp in OnGetPackKey gives chapters past 5 the last row, so
// chapter 8 also holds 50 epic keys and 400000 coins.
constexpr std::array<ChapterPack, 6> kChapterPacks{{{2, 10000, 500, 5},
                                                    {5, 20000, 1000, 10},
                                                    {5, 30000, 1500, 10},
                                                    {20, 100000, 5000, 10},
                                                    {50, 400000, 20000, 50},
                                                    {50, 400000, 20000, 50}}};
constexpr std::array<SupplyStep, 4> kSupplySteps{{{1350, 40000}, {3000, 90000}, {6500, 195000}, {17500, 525000}}};

std::optional<GrantKind> KindOf(int item) {
  using P = BuyPackDialogParams;
  switch (item) {
    case P::COIN:
      return GrantKind::Coin;
    case P::GEM:
      return GrantKind::Gem;
    case P::COMMON_KEY:
      return GrantKind::CommonKey;
    case P::EPIC_KEY:
      return GrantKind::EpicKey;
    case P::FREE_REVIVAL:
      return GrantKind::FreeRevival;
    case P::STONE:
      return GrantKind::Stone;
    case P::HERO:
      return GrantKind::Fragment;
    case P::TICKET_SPIN:
      return GrantKind::TicketSpin;
    default:
      return std::nullopt;
  }
}

}  // namespace

// Step 7 is held to index 3 and gives 17500 gems and 525000 coins; a negative step gives the
// first.
SupplyStep SupplyPackStep(int step) { return kSupplySteps[std::clamp(step, 0, 3)]; }

void BuyPackDialogParams::Start(const std::string& where) {
  listData.clear();
  location = where;
  // A record filled anew has to be owed anew: a token left from its last pack would make the grant
  // dialog skip Owe.
  owedToken = 0;
}

// Chapter packs hold no stones: the pack is the four lines its page shows.
void BuyPackDialogParams::OnGetPackKey(const std::string& where, int chapter) {
  Start(where);
  const ChapterPack& pack = kChapterPacks[std::clamp(chapter, 0, 5)];
  Add(EPIC_KEY, pack.epicKeys);
  Add(COIN, pack.coins);
  Add(GEM, pack.gems);
  Add(FREE_REVIVAL, pack.revivals);
}

void BuyPackDialogParams::OnGetPackGem(const std::string& where, int idPack) {
  Start(where);
  const SupplyStep step = SupplyPackStep(idPack);
  Add(GEM, step.gems);
  Add(COIN, step.coins);
}

void BuyPackDialogParams::OnGetStarterPack(const std::string& where) {
  Start(where);
  Add(GEM, 1400);
  Add(COIN, 80000);
  Add(HERO, 30, 0);
  Add(COMMON_KEY, 5);
}

void BuyPackDialogParams::OnGetPack10(const std::string& where) {
  Start(where);
  Add(COIN, 120000);
  Add(TICKET_SPIN, 10);
  Add(GEM, 8000);
}

void BuyPackDialogParams::OnGetPackRemoveAds(const std::string& where, bool hasGem) {
  Start(where);
  if (hasGem) Add(GEM, 1400);
  Add(REMOVE_ADS, 1);
}

void BuyPackDialogParams::OnGetValue(const std::string& where, int gem, int coin) {
  Start(where);
  if (gem > 0) Add(GEM, gem);
  if (coin > 0) Add(COIN, coin);
}

// Ids and values pair by position up to the shorter list: ids {0, 1, 2} with values {5, 0, 3} add
// five stones of tier 0 and three of tier 2.
void BuyPackDialogParams::OnGetValueScroll(const std::string& where, const std::vector<int>& ids,
                                           const std::vector<int>& values) {
  Start(where);
  for (size_t i = 0; i < ids.size() && i < values.size(); ++i)
    if (values[i] > 0) Add(STONE, values[i], ids[i]);
}

std::vector<Grant> BuyPackDialogParams::Grants() const {
  std::vector<Grant> grants;
  for (const PackData& line : listData)
    if (auto kind = KindOf(line.item)) grants.push_back({*kind, line.value, line.id});
  return grants;
}

// With no data manager the token stays as it was, 0 after a builder.
void BuyPackDialogParams::Owe() {
  if (DataManager* data = store_kit::Data()) owedToken = data->owedRewards.Owe(Grants(), location);
}

}  // namespace skyrend
