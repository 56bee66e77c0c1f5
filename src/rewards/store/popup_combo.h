#pragma once
#include <array>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "rewards/store/store_catalogue.h"
#include "rewards/store/store_kit.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/dialogs/dialog_params.h"

namespace skyrend {

/// The combo packs: what each sells and what it pays.
namespace combo {
struct Pack {
  store_catalogue::Product sku1, sku2;  // the product sold, and the one whose price shows as the reference
  std::vector<int> idItem;              // heroes, unlocked in order
  int coin = 0, gem = 0;
  std::vector<int> id_scroll, value_scroll;  // stone tiers and their counts
  bool isStarterPack = false;
};
inline constexpr int kPacks = 11, kStarter = 5, kBundle = 10;
const std::array<Pack, kPacks>& Packs();
inline std::string BoughtKey(int pack) { return "combo.pack" + std::to_string(pack); }
/// The position in `unbought` to show first. `r` and `coin` are uniform draws in [0, 1]; `requested` -1 for none.
int FirstPosition(const std::vector<int>& unbought, float r, float coin, int playedDay, int teamSlot1, int requested);
}  // namespace combo

/// The carousel of combo packs: one page a pack, packs already bought left out; when every pack is bought it
/// closes itself. A bought pack's heroes are the player's in the step it is paid for, and its coins, gems and stones
/// are owed from that step and handed out by the pack grant dialog.
class PopupCombo final : public BaseDialog {
 public:
  std::vector<int> listIDPack;
  int idCurrent = 0, idFlag = 0, idPack = -1;
  engine::Ref<engine::Node> objNext, objPrev, objFake;
  engine::Ref<engine::Text> txtTitle, txtSku1, textSku2;
  std::vector<engine::Ref<engine::Node>> lines;
  std::vector<engine::Ref<engine::Image>> lineIcons;
  std::vector<engine::Ref<engine::Text>> lineValues;

  void Bind() override;
  void Setup(const DialogParams* params) override;
  void OnShow();
  void OnNext();
  void OnPrev();
  void OnBuy();
  void OnBack() override;

 private:
  void ShowPage();
  void OnCheckButton();
  void Paid(int pack);
  store_kit::OneAnswer answer_;
};

}  // namespace skyrend
