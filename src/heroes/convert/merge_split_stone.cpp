/*
 * Shows the player's stones by tier and runs two machines on them, one merging a pair into the
 * tier above, one splitting a stone into two of the tier below. Tapping a stone loads its tier
 * into the slots of the active machine, and the merge and split buttons read the tier back from
 * the first slot's ID. FragmentExchange accepts or refuses the trade; the product is then credited
 * through the claim dialog, whose closing callback reloads or empties the machine. Bind must run
 * first, because later calls dereference the engine pointer it stores.
 */
#include "heroes/convert/merge_split_stone.h"

#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "engine/canvas/clip_animation.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "heroes/common/hero_ui.h"
#include "heroes/common/reward_claim.h"
#include "heroes/progression/fragment_exchange.h"
#include "ui/views/game_data.h"

namespace skyrend {
namespace {

// None would also fall into the default text, so callers test for it before asking for a key.
const char* RefusalKey(StoneRefusal refusal) {
  switch (refusal) {
    case StoneRefusal::ChooseSoul:
      return "Other.ChooseSoul";
    case StoneRefusal::NotEnoughSoul:
      return "Other.NotEnoughSoul";
    default:
      return "Other.NotEnoughGem";
  }
}

}  // namespace

// If the node is missing, the references stay empty; the other methods test each one before use,
// so such a cell simply draws nothing.
void ItemStone::Bind(engine::Layout& layout, const std::string& name) {
  root = layout.FindNode(name);
  if (!root) return;
  objSelect = root->FindDeep("objSelect");
  imgStar = root->FindDeep("imgStar");
  imgAvatar = root->FindDeep<engine::Image>("imgAvatar");
  imgBackground = root->FindDeep<engine::Image>("imgBackground");
  txtValue = root->FindDeep<engine::Text>("txtValue");
  txtName = root->FindDeep<engine::Text>("txtName");
}

// Stores the tier in ID as well as drawing it, and OnMerge and OnSplit later take the tier from
// there. The card art is offset by two ranks: tier 0 uses rank value 2, tier 3 uses 5.
void ItemStone::OnShow(engine::Engine& engine, int tier, int number) {
  ID = tier;
  if (imgAvatar) {
    imgAvatar->node().SetActive(true);
    imgAvatar->SetSprite(StoneIcon(tier));
  }
  if (imgStar) imgStar->SetActive(true);
  if (imgBackground) imgBackground->SetSprite(RankCard(static_cast<ERank>(tier + 2)));
  if (txtValue) txtValue->Set(std::to_string(number));
  if (txtName) txtName->Set(Tr(engine, "Other.Soul") + " " + StoneTierRank(tier));
}

// An ID of -1 marks the slot as empty; a merge or split tried in that state passes -1 on to the
// exchange.
void ItemStone::OnReset() {
  ID = -1;
  if (txtValue) txtValue->Set("");
  if (txtName) txtName->Set("");
  if (imgAvatar) imgAvatar->node().SetActive(false);
  if (imgStar) imgStar->SetActive(false);
  if (imgBackground) imgBackground->SetSprite("ui/lucky_back");
}

void ItemStone::OnSelectedCard(bool selected) {
  if (objSelect) objSelect->SetActive(selected);
}

void MergeSplitStone::Bind(engine::Engine& engine, engine::Layout& layout,
                           const std::function<void(engine::Button&, std::function<void()>)>& connect) {
  engine_ = &engine;
  root = layout.FindNode("mergeSplit");
  groupMerge = layout.FindNode("groupMerge");
  groupSplit = layout.FindNode("groupSplit");
  machine = layout.FindNode("machine");
  txtGemMerge = layout.Bind<engine::Text>("txtGemMerge");
  txtGemSplit = layout.Bind<engine::Text>("txtGemSplit");
  txtDescMerge = layout.Bind<engine::Text>("txtDescMerge");
  txtDescSplit = layout.Bind<engine::Text>("txtDescSplit");
  for (int t = 0; t < static_cast<int>(itemStones.size()); ++t) {
    itemStones[t].Bind(layout, "stone" + std::to_string(t));
    // The ID is set even if the cell has no node, since OnRefreshStone looks up the count by it.
    itemStones[t].ID = t;
    if (auto* button = layout.Bind<engine::Button>("stone" + std::to_string(t)))
      connect(*button, [this, t] {
        Play(MenuSoundIndex::CLICK);
        OnSelectStone(t);
      });
  }
  mergeItems[0].Bind(layout, "mergeSrc0");
  mergeItems[1].Bind(layout, "mergeSrc1");
  mergeItemTarget.Bind(layout, "mergeDst");
  splitItem.Bind(layout, "splitSrc");
  splitItemsTarget[0].Bind(layout, "splitDst0");
  splitItemsTarget[1].Bind(layout, "splitDst1");
  if (auto* button = layout.Bind<engine::Button>("btnMerge")) connect(*button, [this] { OnMerge(); });
  if (auto* button = layout.Bind<engine::Button>("btnSplit")) connect(*button, [this] { OnSplit(); });
}

// The machines are emptied on each showing, so a tier chosen for merging is not carried over into
// splitting or back.
void MergeSplitStone::OnShow(bool merge) {
  if (root) root->SetActive(true);
  isMerge = merge;
  if (groupMerge) groupMerge->SetActive(merge);
  if (groupSplit) groupSplit->SetActive(!merge);
  OnRefreshStone();
  EmptySlots();
  if (txtDescMerge) txtDescMerge->Set(Tr(*engine_, "Other.TipMerge"));
  if (txtDescSplit) txtDescSplit->Set(Tr(*engine_, "Other.TipSplit"));
}

// The slots keep their contents while hidden; the next OnShow clears them.
void MergeSplitStone::Hide() {
  if (root) root->SetActive(false);
  Machine(false);
}

void MergeSplitStone::EmptySlots() {
  selected_ = -1;
  for (ItemStone& stone : itemStones) stone.OnSelectedCard(false);
  for (ItemStone* slot :
       {&mergeItems[0], &mergeItems[1], &mergeItemTarget, &splitItem, &splitItemsTarget[0], &splitItemsTarget[1]})
    slot->OnReset();
  if (txtGemMerge) txtGemMerge->Set("-");
  if (txtGemSplit) txtGemSplit->Set("-");
  Machine(false);
}

void MergeSplitStone::Machine(bool running) {
  if (auto* hum = machine ? machine->Get<engine::ClipAnimation>() : nullptr) hum->Play(running ? "update" : "off");
}

// Redraws the inventory counts and leaves the machine slots alone. Without loaded data the cells
// stay as they were.
void MergeSplitStone::OnRefreshStone() {
  DataManager* data = LoadedData();
  if (!data) return;
  for (ItemStone& stone : itemStones) stone.OnShow(*engine_, stone.ID, data->GetStone(stone.ID));
  for (int t = 0; t < static_cast<int>(itemStones.size()); ++t) itemStones[t].ID = t;
}

void MergeSplitStone::OnSelectStone(int tier) {
  DataManager& data = DataManager::I();
  for (ItemStone& stone : itemStones) stone.OnSelectedCard(stone.ID == tier);
  const int held = data.GetStone(tier);
  const int price = StonePrice(baseGem, tier);
  // A merge needs a tier above and a split needs one below, so the top tier and tier 0 are turned
  // away. EmptySlots also removes the highlight set just before.
  if (isMerge ? tier >= kTopStoneTier : tier <= 0) {
    EmptySlots();
    ShowMessage(Tr(*engine_, isMerge ? "Other.WarningSoulMaximum" : "Other.WarningSoulMinimum"));
    return;
  }
  selected_ = tier;
  Machine(true);
  if (isMerge) {
    if (txtGemMerge) txtGemMerge->Set(std::to_string(price));
    // Each source slot shows whether its own stone is held: with one stone in stock they read 1
    // and 0. The tier is stored even at zero, leaving it to the exchange to judge the quantity.
    mergeItems[0].OnShow(*engine_, tier, held > 0 ? 1 : 0);
    mergeItems[1].OnShow(*engine_, tier, held > 1 ? 1 : 0);
    mergeItemTarget.OnShow(*engine_, tier + 1, 1);
  } else {
    if (txtGemSplit) txtGemSplit->Set(std::to_string(price));
    splitItem.OnShow(*engine_, tier, std::min(held, 1));
    for (ItemStone& slot : splitItemsTarget) slot.OnShow(*engine_, tier - 1, 1);
  }
}

// A refusal ends with a message and leaves the slots loaded. On success one stone of the next tier
// is claimed: merging tier 2 claims a tier 3 stone under the label "Merge_Stone_3". The callback
// holds the old tier, with 2 as the number needed to go again.
void MergeSplitStone::OnMerge() {
  const int tier = mergeItems[0].ID;
  FragmentExchange exchange(DataManager::I(), Foundation::I().heroes());
  const StoneRefusal refusal = exchange.Merge(tier, baseGem);
  if (refusal != StoneRefusal::None) {
    Play(MenuSoundIndex::CLICK);
    ShowMessage(Tr(*engine_, RefusalKey(refusal)));
    return;
  }
  Play(MenuSoundIndex::OPEN_CARD);
  ClaimStones(tier + 1, 1, "Merge_Stone_" + std::to_string(tier + 1), [this, tier] { AfterClaim(tier, 2); });
}

// Mirrors OnMerge: splitting tier 3 claims two stones of tier 2, and a single remaining tier 3
// stone is enough to keep the machine loaded.
void MergeSplitStone::OnSplit() {
  const int tier = splitItem.ID;
  FragmentExchange exchange(DataManager::I(), Foundation::I().heroes());
  const StoneRefusal refusal = exchange.Split(tier, baseGem);
  if (refusal != StoneRefusal::None) {
    Play(MenuSoundIndex::CLICK);
    ShowMessage(Tr(*engine_, RefusalKey(refusal)));
    return;
  }
  Play(MenuSoundIndex::OPEN_CARD);
  ClaimStones(tier - 1, 2, "Split_Stone_" + std::to_string(tier - 1), [this, tier] { AfterClaim(tier, 1); });
}

// When the reward has been seen: the same tier again while enough of it is left, else empty machines.
void MergeSplitStone::AfterClaim(int tier, int needed) {
  OnRefreshStone();
  // With five stones of a tier, one merge leaves three, so the tier is selected again; the next
  // leaves one, fewer than the two needed, and the machine is emptied.
  if (DataManager::I().GetStone(tier) >= needed)
    OnSelectStone(tier);
  else
    EmptySlots();
}

}  // namespace skyrend
