#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/core/signal.h"
#include "engine/tween/tweens.h"

namespace engine {
class Engine;
}

namespace skyrend {

/// A stone cell: the inventory's count of one tier, or a slot of the merge and split machines.
struct ItemStone {
  int ID = -1;
  engine::Ref<engine::Node> root, objSelect, imgStar;
  engine::Ref<engine::Image> imgAvatar, imgBackground;
  engine::Ref<engine::Text> txtValue, txtName;

  void Bind(engine::Layout& layout, const std::string& name);
  /// Shows a tier and a number; the slot form shows the number the machine would take.
  void OnShow(engine::Engine& engine, int tier, int number);
  void OnReset();
  void OnSelectedCard(bool selected);
};

/// The stone panel of the conversion dialog: two stones of a tier merge into one of the next, one splits into two
/// of the tier below, each for coins that grow with the tier.
class MergeSplitStone {
 public:
  std::array<ItemStone, 7> itemStones;
  std::array<ItemStone, 2> mergeItems;
  ItemStone mergeItemTarget;
  ItemStone splitItem;
  std::array<ItemStone, 2> splitItemsTarget;
  engine::Ref<engine::Node> root, groupMerge, groupSplit, machine;
  engine::Ref<engine::Text> txtGemMerge, txtGemSplit, txtDescMerge, txtDescSplit;
  int baseGem = 3000;
  bool isMerge = true;

  /// Binds the panel's nodes and buttons; `connect` keeps each click for the owner's life.
  void Bind(engine::Engine& engine, engine::Layout& layout,
            const std::function<void(engine::Button&, std::function<void()>)>& connect);
  void OnShow(bool merge);
  void Hide();
  void OnSelectStone(int tier);
  void OnMerge();
  void OnSplit();
  void OnRefreshStone();

 private:
  void EmptySlots();
  void Machine(bool running);
  void AfterClaim(int tier, int needed);
  engine::Engine* engine_ = nullptr;
  int selected_ = -1;
};

}  // namespace skyrend
